#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/text/DateTime.h"

// The file log: listens to the engine's log and appends every message, time-stamped, to "Log.txt" in the
// app's persistent data folder. The file is recreated with its header line when the log starts.
//
// An entry reads: the local date and time, "(", the real seconds since start with ")" padded on the right
// to 12 characters, " : " and the message. An error or an exception is two entries: "Error : " (or
// "Exception : ") with the message, then the stack trace.
//
// The log starts once per run: a second Init (the language scene and the start scene both call it)
// leaves the running log as it is, so no line is written twice. While the file cannot be written, entries
// wait in memory, at most kMaxPending of them; older ones are dropped and the count is noted in the file
// when it can be written again.
class LogManager {
  public:
    static constexpr std::size_t kMaxPending = 1000;

    // The run's state, renewed at every engine reset; the running log stops first (Release).
    struct RunState {
        std::optional<std::filesystem::path> m_fileInfo;
        std::string m_fileName = "Log.txt";
        std::string m_filePath;
        bool m_IsOpenConsoleLog = true;
        bool m_IsOpenFileLog = true;
        std::vector<std::string> m_pushList;
        float m_pushTime = 0.5f;
        float m_startpushTime = -1;
        float m_startTime = 0;
        // The engine log listener of the running log; 0 while the log has not started.
        int listenerId = 0;
        // Entries dropped while the file could not be written.
        std::size_t dropped = 0;
        std::function<lf::DateTime()> clock;

        void Release();
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }

    static inline std::optional<std::filesystem::path>& m_fileInfo = State().m_fileInfo;
    static inline std::string& m_fileName = State().m_fileName;
    static inline std::string& m_filePath = State().m_filePath;
    static inline bool& m_IsOpenConsoleLog = State().m_IsOpenConsoleLog;
    static inline bool& m_IsOpenFileLog = State().m_IsOpenFileLog;
    static inline std::vector<std::string>& m_pushList = State().m_pushList;
    static inline float& m_pushTime = State().m_pushTime;
    static inline float& m_startpushTime = State().m_startpushTime;
    static inline float& m_startTime = State().m_startTime;

    static void Init(bool isOpenFileLog, bool isOpenConsoleLog, float pushTime);
    static void ClearAndReCreateLogFile();
    static void OpenOrCloseFileLog(bool isOpen);
    static void OpenOrCloseConsoleLog(bool isOpen);
    static void LogCallBack(std::string_view logString, std::string_view stackTrace, lf::LogType type);
    static void LogToFile(std::string_view str);
    static void OnWrite();

    // True once the file log has started in this run.
    static bool IsStarted();
    // The local clock the time stamps read; the device clock unless a test fixes it.
    static void SetClock(std::function<lf::DateTime()> clock);

  private:
    static std::string Now();

    static inline int& listenerId = State().listenerId;
    static inline std::size_t& dropped = State().dropped;
    static inline std::function<lf::DateTime()>& clock = State().clock;
};
