/*
 * Reads one line byte by byte from the stream's buffer and keeps at most maxBytes of it.
 */
#include "app/BoundedLine.h"

namespace slime {

BoundedLine::Read BoundedLine::next(std::istream& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool readAny = false;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const auto c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // Input that ends without a newline still gives its last line; End comes with the next
            // call.
            if (!readAny) return Read::End;
            break;
        }
        readAny = true;
        if (c == '\n') break;
        if (tooLong) continue;
        // A line of exactly 65536 bytes passes; one more byte makes it TooLong.
        if (line.size() == maxBytes) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    return tooLong ? Read::TooLong : Read::Line;
}

}  // namespace slime
