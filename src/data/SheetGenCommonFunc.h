#pragma once
// Parsers of delimited sheet cells: lists, maps and vectors. Splitting keeps empty parts and trims
// nothing; numbers are read in the invariant form ("1.5", never "1,5"), with surrounding white space
// and a leading sign allowed. A part that is no number, a repeated map key or a vector with too few
// parts gives no result at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"

class SheetGenCommonFunc {
  public:
    SheetGenCommonFunc() = default;

    // The exact text "NULL" is the empty list.
    static std::optional<std::vector<int32_t>> GetListInt(const std::string& str, char split);
    static std::optional<std::vector<float>> GetListFloat(const std::string& str, char split);
    static std::vector<std::string> GetListString(const std::string& str, char split);

    // Entries at split1, key and value at split2. An empty int key is 0; a missing value is 0, 0.0
    // or empty; parts after the value are ignored.
    static std::optional<engine::Dictionary<int32_t, int32_t>> GetDictIntInt(const std::string& str,
                                                                             char split1, char split2);
    static std::optional<engine::Dictionary<int32_t, float>> GetDictIntFloat(const std::string& str,
                                                                             char split1, char split2);
    static std::optional<engine::Dictionary<int32_t, std::string>> GetDictIntString(const std::string& str,
                                                                                    char split1, char split2);
    static std::optional<engine::Dictionary<std::string, int32_t>> GetDictStringInt(const std::string& str,
                                                                                    char split1, char split2);
    static std::optional<engine::Dictionary<std::string, float>> GetDictStringFloat(const std::string& str,
                                                                                    char split1, char split2);
    static std::optional<engine::Dictionary<std::string, std::string>> GetDictStringString(
        const std::string& str, char split1, char split2);

    // The first two, three or four parts; further parts are ignored.
    static std::optional<engine::Vector2> GetVector2(const std::string& str, char split);
    static std::optional<engine::Vector3> GetVector3(const std::string& str, char split);
    static std::optional<engine::Vector4> GetVector4(const std::string& str, char split);
    // Items at split1, each a vector at split2. Only the 2-float list skips empty items.
    static std::optional<std::vector<engine::Vector2>> GetListVector2(const std::string& str, char split1,
                                                                      char split2);
    static std::optional<std::vector<engine::Vector3>> GetListVector3(const std::string& str, char split1,
                                                                      char split2);
    static std::optional<std::vector<engine::Vector4>> GetListVector4(const std::string& str, char split1,
                                                                      char split2);
};
