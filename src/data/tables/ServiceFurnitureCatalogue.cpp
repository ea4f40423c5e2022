/*
 * Rewrites finished rows in place, so that one furniture type stops changing its model above a
 * given level.
 */
#include "data/tables/ServiceFurnitureCatalogue.h"

#include <string>

namespace Config::ServiceFurniture {

void KeepModelAbove(std::vector<FurnitureDataCell>& rows, int32_t type, int32_t level) {
    std::string kept;
    for (FurnitureDataCell& row : rows) {
        if (row.type() != type) continue;
        // This row must come before the higher levels of its type: until it is met, kept is empty,
        // and they would get that empty model.
        if (row.level() == level) kept = row.model();
        if (row.level() <= level) continue;
        row = FurnitureDataCell(row.type(), row.level(), row.img(), kept, row.name(), row.desc01(),
                                row.desc02(), row.type01(), row.mount01(), row.type02(), row.mount02(),
                                row.type03(), row.mount03(), row.money());
    }
}

}  // namespace Config::ServiceFurniture
