#pragma once
// Shape shared by every generated game-data table: one lazily built instance per table, rows keyed by
// text in the order they were added, lookups by text or integer key.
//
// A table is a row class and a table class:
//
//   class SlotCell {
//   public:
//       SlotCell(std::string name, int32_t itemId, int32_t num, int32_t weight);  // every column, in order
//       int32_t weight() const { return weight_; }                               // one reader per column
//       ...
//   };
//
//   class SlotConfig : public ConfigTable<SlotConfig, SlotCell> {
//       friend class ConfigTable<SlotConfig, SlotCell>;
//       SlotConfig() : ConfigTable(12) {}  // the generated row count
//       void InitData();                   // AddRow / AddRows in row order
//   };
//
// Rows are shared: a row handed out by getCell stays valid (and unchanged) after Clear.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/SingletonRegistry.h"
#include "engine/base/Dictionary.h"

namespace Config {

template <class Derived, class Cell>
class ConfigTable {
  public:
    using CellPtr = std::shared_ptr<const Cell>;

    // The one instance; built on the first call. The instance is published before its rows are added.
    // A reset of the managers forgets it too: a table emptied by the game is whole again after it.
    static Derived& getInstace() {
        if (!_inst) {
            _inst.reset(new Derived());
            Strake::Common::SingletonRegistry::Add(&ConfigTable::DestroyInstanceForTests);
            _inst->AllData.Clear();
            _inst->InitData();
        }
        return *_inst;
    }

    CellPtr getCell(const std::string& key) const {
        if (const CellPtr* row = AllData.Find(key)) return *row;
        return nullptr;
    }
    // Keys are exact decimal texts, so an id looks up its decimal text ("-1" finds nothing).
    CellPtr getCell(int32_t key) const { return getCell(std::to_string(key)); }
    // A missing key is a caller error, not "no row".
    CellPtr getCell(const char* key) const {
        if (key == nullptr) throw std::invalid_argument("getCell: key is null");
        return getCell(std::string(key));
    }
    CellPtr getCell(std::nullptr_t) const = delete;

    // A new list of the keys in row order; the caller owns it.
    std::vector<std::string> GetKeys() const { return AllData.Keys(); }

    // The generated row count, whatever AllData holds now.
    int32_t GetRowNum() const { return _rowNum; }

    // Detaches every row; the table stays empty for the rest of the process.
    void Clear() { AllData.Clear(); }

    // Forgets the instance so the next getInstace builds the table afresh (the registry's reset).
    static void DestroyInstanceForTests() { _inst.reset(); }

    engine::Dictionary<std::string, CellPtr> AllData;

  protected:
    explicit ConfigTable(int32_t rowNum) : _rowNum(rowNum) {}
    ~ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    struct Row {
        std::string key;
        Cell cell;
    };

    // Generated keys never repeat; a repeat is a fault in the table's source.
    void AddRow(std::string key, Cell cell) {
        if (!AllData.Add(key, std::make_shared<const Cell>(std::move(cell))))
            throw std::logic_error("duplicate table key " + key);
    }
    void AddRows(std::initializer_list<Row> rows) {
        for (const Row& row : rows)
            AddRow(row.key, row.cell);
    }

  private:
    inline static std::unique_ptr<Derived> _inst;
    int32_t _rowNum;
};

}  // namespace Config
