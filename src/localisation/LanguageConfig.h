#pragma once
// The language table: every text the player sees, under its key, in five languages. Built from the
// row blocks of LanguageRows.h on first access and kept for the life of the process.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"
#include "localisation/LanguageId.h"

namespace Config {

class LanguageCell {
  public:
    LanguageCell(std::string noUse, std::string chinese, std::string chineseTraditional, std::string japanese,
                 std::string korean, std::string english)
        : NoUse_(std::move(noUse)),
          Chinese_(std::move(chinese)),
          ChineseTraditional_(std::move(chineseTraditional)),
          Japanese_(std::move(japanese)),
          Korean_(std::move(korean)),
          English_(std::move(english)) {}

    // A designer's note; never shown.
    const std::string& NoUse() const { return NoUse_; }
    const std::string& Chinese() const { return Chinese_; }
    const std::string& ChineseTraditional() const { return ChineseTraditional_; }
    const std::string& Japanese() const { return Japanese_; }
    const std::string& Korean() const { return Korean_; }
    const std::string& English() const { return English_; }

    // The column of a language: a language without a column of its own (ChineseSimplified,
    // Chinese and every other number) reads the simplified-Chinese column. An empty cell stays empty.
    const std::string& Text(LanguageId lang) const;

  private:
    std::string NoUse_;
    std::string Chinese_;
    std::string ChineseTraditional_;
    std::string Japanese_;
    std::string Korean_;
    std::string English_;
};

class LanguageConfig : public ConfigTable<LanguageConfig, LanguageCell> {
    friend class ConfigTable<LanguageConfig, LanguageCell>;

  public:
    static constexpr int32_t kRowNum = 1538;

  private:
    LanguageConfig() : ConfigTable(kRowNum) {}
    void InitData();
};

}  // namespace Config
