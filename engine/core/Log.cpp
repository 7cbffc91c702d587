/*
 * Passes log messages to registered listeners; nothing is printed or stored here. The four Log
 * functions only pick a type and call Write, which calls the listeners one after another with an
 * empty stack trace. The listener list, the id counter and the re-entry flag sit in one static
 * state, created on first use, so logging works even during static initialisation.
 */
#include "engine/core/Log.h"

#include <utility>
#include <vector>

namespace lf {
namespace {

struct Entry {
    int id;
    Debug::Listener listener;
};

// Ids start at 1 and keep counting through ResetListeners, so an id from before a reset can't
// remove a listener added after it.
struct Listeners {
    std::vector<Entry> entries;
    int nextId = 1;
    bool writing = false;
};

Listeners& State() {
    static Listeners state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

void Debug::Write(LogType type, std::string_view message) {
    Listeners& state = State();
    // A listener that logs (a file that cannot be written, say) must not recurse without end.
    if (state.writing) return;
    state.writing = true;
    // This walks the live vector, so adding or removing an entry during the loop would invalidate
    // the iteration.
    for (const Entry& e : state.entries)
        e.listener(type, message, {});
    state.writing = false;
}

int Debug::AddListener(Listener listener) {
    Listeners& state = State();
    int id = state.nextId++;
    state.entries.push_back({id, std::move(listener)});
    return id;
}

void Debug::RemoveListener(int id) {
    auto& entries = State().entries;
    // An id that is unknown or already removed matches no entry and changes nothing.
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void Debug::ResetListeners() {
    State().entries.clear();
}

}  // namespace lf
