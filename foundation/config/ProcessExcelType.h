#pragma once

// The value types of configuration-table columns.
enum class ProcessExcelType {
    Known = 0,
    List = 1,
    Int = 2,
    Float = 3,
    Double = 4,
    String = 5,
    Bool = 6,
    Vector3 = 7,
    Vector2 = 8,
    Color = 9,
    SItem = 10
};
