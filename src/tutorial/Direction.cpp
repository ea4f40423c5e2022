/*
 * Pairs each Direction value with its name in one table, built on first call.
 */
#include "tutorial/Direction.h"

const engine::EnumTable<Direction>& EnumNames(Direction) {
    using enum Direction;
    static const engine::EnumTable<Direction> table{
        "Direction", {{None, "None"}, {Up, "Up"}, {Down, "Down"}, {Left, "Left"}, {Right, "Right"}}};
    return table;
}
