/*
 * Copies the engine's log into a text file. Init recreates the file and attaches a listener; from
 * then on each engine line passes through LogCallBack to LogToFile, which stamps it and queues it
 * in m_pushList, and OnWrite appends the queue to the file. Lines that cannot be written stay
 * queued up to kMaxPending, after which the oldest give way and are counted in dropped.
 */
#include "foundation/log/LogManager.h"

#include <fstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"

void LogManager::RunState::Release() {
    // Id 0 stands for no listener, so a repeated Release does nothing and Init can start again
    // afterwards.
    if (listenerId != 0) lf::Debug::RemoveListener(listenerId);
    listenerId = 0;
}

void LogManager::SetClock(std::function<lf::DateTime()> newClock) {
    clock = std::move(newClock);
}

std::string LogManager::Now() {
    return (clock ? clock() : lf::DateTime::Now()).ToString();
}

bool LogManager::IsStarted() {
    return listenerId != 0;
}

void LogManager::Init(bool isOpenFileLog, bool isOpenConsoleLog, float pushTime) {
    if (!isOpenFileLog) return;
    if (IsStarted()) return;
    // The persistent data folder, the platform's directory separator and the file's name.
    m_filePath = lf::Application::PersistentDataPath() + "/" + m_fileName;
    m_fileInfo = std::filesystem::path(m_filePath);
    // Done before the listener is attached, so the error logged when the file cannot be created
    // does not come back through LogCallBack.
    ClearAndReCreateLogFile();
    m_IsOpenFileLog = true;
    m_IsOpenConsoleLog = isOpenConsoleLog;
    m_pushTime = pushTime;
    listenerId =
        lf::Debug::AddListener([](lf::LogType type, std::string_view message, std::string_view stackTrace) {
            LogCallBack(message, stackTrace, type);
        });
}

void LogManager::ClearAndReCreateLogFile() {
    if (!m_fileInfo) return;
    std::error_code ec;
    // A failed removal is ignored, since opening with trunc empties an existing file anyway.
    std::filesystem::remove(*m_fileInfo, ec);
    std::ofstream file(*m_fileInfo, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) {
        lf::Debug::LogError("日志文件无法创建: " + m_filePath);
        return;
    }
    file << Now() << " : LanternfieldGame Log!" << '\n';
}

void LogManager::OpenOrCloseFileLog(bool isOpen) {
    m_IsOpenFileLog = isOpen;
}

void LogManager::OpenOrCloseConsoleLog(bool isOpen) {
    m_IsOpenConsoleLog = isOpen;
}

void LogManager::LogCallBack(std::string_view logString, std::string_view stackTrace, lf::LogType type) {
    // Errors and exceptions take two entries, the text with its type in front and then the stack
    // trace; other types leave the trace out.
    if (type == lf::LogType::Error || type == lf::LogType::Exception) {
        LogToFile(std::string(lf::LogTypeName(type)) + " : " + std::string(logString));
        LogToFile(stackTrace);
    } else {
        LogToFile(logString);
    }
}

void LogManager::LogToFile(std::string_view str) {
    if (!m_IsOpenFileLog) return;
    const std::string seconds = lf::TextFormat::ToText(lf::FormatArg(lf::Time::RealtimeSinceStartup()));
    // The seconds and their closing bracket are padded together to 12 characters so that the
    // messages line up: 3.5 gives "(3.5)" and 8 spaces.
    std::string entry =
        Now() + "(" + lf::TextFormat::Format("{0,-12}", seconds + ")") + " : " + std::string(str);
    if (m_pushList.size() >= kMaxPending) {
        m_pushList.erase(m_pushList.begin());
        ++dropped;
    }
    m_pushList.push_back(std::move(entry));
    // With a negative m_startpushTime the line is written at once; otherwise it waits in the queue
    // for an OnWrite.
    if (m_startpushTime < 0) OnWrite();
}

void LogManager::OnWrite() {
    if (!m_fileInfo) {
        if (m_filePath.empty()) return;
        m_fileInfo = std::filesystem::path(m_filePath);
    }
    std::error_code ec;
    // Opening for append would create an absent file, so existence is tested first; the lines stay
    // queued meanwhile.
    if (!std::filesystem::exists(*m_fileInfo, ec) || m_pushList.empty()) return;
    std::ofstream file(*m_fileInfo, std::ios::out | std::ios::app | std::ios::binary);
    if (!file) return;
    if (dropped > 0) {
        file << "(" << dropped << " 条日志因文件不可写而丢弃)" << '\n';
        dropped = 0;
    }
    for (const std::string& entry : m_pushList)
        file << entry << '\n';
    file.flush();
    // Cleared only when the stream is still good after the flush; a failed write keeps the entries
    // for the next attempt.
    if (file) m_pushList.clear();
}
