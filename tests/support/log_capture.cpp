/*
 * Searches the captured lines from the oldest to the newest: Count looks for a case-sensitive
 * substring and counts a line once, however often it holds the text.
 */
#include "support/log_capture.h"

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& [level, line] : lines_) count += line.find(text) != std::string::npos;
    return count;
}

std::vector<std::string> LogCapture::Lines(engine::LogLevel wanted) const {
    std::vector<std::string> found;
    for (const auto& [level, line] : lines_) {
        if (level == wanted) found.push_back(line);
    }
    return found;
}
