/*
 * Sends each line to a sink held in a function-local static, one for developer diagnostics and one
 * for program output; an empty sink falls back to writing on stderr or stdout respectively.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

void writeLine(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    // Flushed after every line so that each line reaches the stream before the call returns.
    std::fflush(stream);
}

LineSink& devLogSink() {
    static LineSink sink;
    return sink;
}

LineSink& standardOutputSink() {
    static LineSink sink;
    return sink;
}

} // namespace

void devLog(std::string_view line) {
    if (auto& sink = devLogSink())
        sink(line);
    else
        writeLine(stderr, line);
}

void printToStandardOutput(std::string_view line) {
    if (auto& sink = standardOutputSink())
        sink(line);
    else
        writeLine(stdout, line);
}

LineSink setDevLogSink(LineSink sink) { return std::exchange(devLogSink(), std::move(sink)); }
LineSink setStandardOutputSink(LineSink sink) { return std::exchange(standardOutputSink(), std::move(sink)); }

} // namespace platform
