/*
 * Gives the anchor positions their text names through one table, built on the first call and
 * shared by later ones.
 */
#include "engine/ui/TextAnchor.h"

namespace engine {

// The unnamed parameter only selects this overload by its type; its value is not read.
const EnumTable<TextAnchor>& EnumNames(TextAnchor) {
    // A position added to the enum needs its own pair here to have a name.
    static const EnumTable<TextAnchor> table("TextAnchor", {{TextAnchor::UpperLeft, "UpperLeft"},
                                                            {TextAnchor::UpperCenter, "UpperCenter"},
                                                            {TextAnchor::UpperRight, "UpperRight"},
                                                            {TextAnchor::MiddleLeft, "MiddleLeft"},
                                                            {TextAnchor::MiddleCenter, "MiddleCenter"},
                                                            {TextAnchor::MiddleRight, "MiddleRight"},
                                                            {TextAnchor::LowerLeft, "LowerLeft"},
                                                            {TextAnchor::LowerCenter, "LowerCenter"},
                                                            {TextAnchor::LowerRight, "LowerRight"}});
    return table;
}

}  // namespace engine
