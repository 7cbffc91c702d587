#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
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

    static std::optional<std::filesystem::path> m_fileInfo;
    static std::string m_fileName;
    static std::string m_filePath;
    static bool m_IsOpenConsoleLog;
    static bool m_IsOpenFileLog;
    static std::vector<std::string> m_pushList;
    static float m_pushTime;
    static float m_startpushTime;
    static float m_startTime;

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
    static void Reset();
    static std::string Now();

    static int listenerId;
    static std::size_t dropped;
    static std::function<lf::DateTime()> clock;
    static bool resetHooked;
};
