#pragma once

// A placeholder path constant; nothing reads it.
struct PathDefine {
    static constexpr const char* aaa = "aaa";
};
