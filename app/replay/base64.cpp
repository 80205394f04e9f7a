/*
 * Turns bytes into base64 text and back, three bytes to four characters, by way of a 24-bit chunk.
 * The decoder is strict: wrong length, foreign characters (line breaks too) or misplaced padding
 * give no result.
 */
#include "app/replay/base64.h"

#include <cstdint>

namespace app {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte keeps values above 127 from spreading their sign bit over
        // the chunk.
        std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
        std::size_t left = bytes.size() - i;
        if (left > 1)
            chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2)
            chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // Padding stands in for the missing bytes: "Ma" is the chunk 0x4D6100 and gives "TWE=".
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int padding = 0;
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            bool last = i + 4 == text.size();
            // Padding counts only in the last group, as its fourth character, or as its third when
            // the fourth is padding too.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            int value = ValueOf(c);
            if (value < 0 || padding > 0) {
                return std::nullopt;
            }
            chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        }
        out += static_cast<char>((chunk >> 16) & 255);
        // Each padding character drops one byte: "TWE=" yields two bytes.
        if (padding < 2)
            out += static_cast<char>((chunk >> 8) & 255);
        if (padding < 1)
            out += static_cast<char>(chunk & 255);
    }
    return out;
}

}  // namespace app
