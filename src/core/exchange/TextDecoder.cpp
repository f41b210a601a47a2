/*
 * Converts text that arrives in pieces into UTF-8: Decode is called with each piece in turn and
 * Finish once at the end. The first bytes are gathered in m_head until any byte-order mark can be
 * recognised, and the mark is then dropped. UTF-16 in either byte order is converted unit by unit;
 * anything else is checked as UTF-8 and copied. A character split across pieces waits in
 * m_partial, and a high surrogate waits in m_highSurrogate. The first error is kept in m_error and
 * makes every later call return false.
 */
#include "exchange/TextDecoder.h"

#include "common/Utf8.h"

namespace hv {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEBom = "\xFF\xFE";
constexpr std::string_view kUtf16BEBom = "\xFE\xFF";

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    // Continuation bytes, 0xC0 and 0xC1 (which could only start overlong forms) and bytes above
    // 0xF4 all fall through to 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the second byte of a sequence is allowed after its lead byte: no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    if ((second & 0xC0) != 0x80)
        return false;
    // After 0xE0 and 0xF0 the low seconds are refused as overlong; after 0xED the high seconds are
    // refused as surrogates; after 0xF4 the high seconds are refused as beyond U+10FFFF.
    switch (lead) {
    case 0xE0:
        return second >= 0xA0;
    case 0xED:
        return second < 0xA0;
    case 0xF0:
        return second >= 0x90;
    case 0xF4:
        return second < 0x90;
    default:
        return true;
    }
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

bool TextDecoder::Fail(DecodeError error) {
    m_error = error;
    return false;
}

bool TextDecoder::Decode(std::string_view bytes, std::string& out) {
    // A decoder that has failed once stays failed.
    if (m_error != DecodeError::None)
        return false;
    // An undecided detection has only stored bytes, which counts as success; a false with m_error
    // set means the carried bytes failed.
    if (!m_detected && !DetectEncoding(bytes, out))
        return m_error == DecodeError::None;
    if (m_encoding == TextEncoding::Utf16LE || m_encoding == TextEncoding::Utf16BE)
        return DecodeUtf16(bytes, out);
    return DecodeUtf8(bytes, out);
}

bool TextDecoder::Finish(std::string& out) {
    if (m_error != DecodeError::None)
        return false;
    if (!m_detected) {
        // Fewer bytes than a byte-order mark: plain UTF-8, or a mark alone.
        m_detected = true;
        // A lone UTF-16 mark only sets the encoding. One or two other bytes are checked as UTF-8,
        // and a sequence begun but not ended there fails below as Truncated.
        const std::string head = std::move(m_head);
        if (head == kUtf16LEBom || head == kUtf16BEBom)
            m_encoding = head == kUtf16LEBom ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        else if (!DecodeUtf8(head, out))
            return false;
    }
    // Leftover bytes of a character or an unpaired high surrogate mean the input ended in the
    // middle of a character.
    if (!m_partial.empty() || m_highSurrogate != 0)
        return Fail(DecodeError::Truncated);
    return true;
}

// Collects the first three bytes, then strips a byte-order mark. False while undecided.
bool TextDecoder::DetectEncoding(std::string_view& bytes, std::string& out) {
    // No more than three bytes are ever collected, the length of the longest mark.
    const std::size_t take = std::min(bytes.size(), 3 - m_head.size());
    m_head.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    const std::string_view head = m_head;
    std::string_view rest;
    if (head.starts_with(kUtf16LEBom) || head.starts_with(kUtf16BEBom)) {
        m_encoding = head.starts_with(kUtf16LEBom) ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        // A UTF-16 mark is two bytes, so any third collected byte is text and is carried on.
        rest = head.substr(2);
    } else if (head.size() < 3 && kUtf8Bom.starts_with(head)) {
        return false; // perhaps the start of a UTF-8 mark
    } else if (head == kUtf8Bom) {
        m_encoding = TextEncoding::Utf8WithBom;
    } else if (head.size() < 2 && (head == "\xFF" || head == "\xFE")) {
        return false; // perhaps the start of a UTF-16 mark
    } else {
        rest = head;
    }
    m_detected = true;
    // Copied before m_head is cleared, because rest points into m_head.
    const std::string carried(rest);
    m_head.clear();
    // Decode now finds the encoding decided and goes straight to its decoder; the caller then
    // decodes the remainder of its piece.
    return Decode(carried, out);
}

bool TextDecoder::DecodeUtf8(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    if (!m_partial.empty()) {
        // Complete the character begun in the previous piece.
        const int need = SequenceLength(Byte(m_partial[0]));
        // Each added byte is checked just as it would be within one piece, with the second byte
        // held to its lead's narrower range.
        while (m_partial.size() < static_cast<std::size_t>(need) && i < bytes.size()) {
            const unsigned char c = Byte(bytes[i]);
            const bool fits =
                m_partial.size() == 1 ? SecondByteFits(Byte(m_partial[0]), c) : IsContinuation(c);
            if (!fits)
                return Fail(DecodeError::NotUtf8);
            m_partial.push_back(bytes[i++]);
        }
        // The piece ended before the character did; the bytes wait in m_partial for the next call.
        if (m_partial.size() < static_cast<std::size_t>(need))
            return true;
        out += m_partial;
        m_partial.clear();
    }
    // Checked bytes are copied in runs from runStart, so out only ever receives whole characters.
    std::size_t runStart = i;
    while (i < bytes.size()) {
        const unsigned char lead = Byte(bytes[i]);
        // A zero byte is refused, and the text before it is still kept in out.
        if (lead == 0) {
            out.append(bytes.substr(runStart, i - runStart));
            return Fail(DecodeError::NulByte);
        }
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = SequenceLength(lead);
        bool valid = length > 0;
        std::size_t k = 1;
        // Only the bytes present are checked, so a sequence cut off by the piece's end counts as
        // valid so far.
        for (; valid && k < static_cast<std::size_t>(length) && i + k < bytes.size(); ++k)
            valid = k == 1 ? SecondByteFits(lead, Byte(bytes[i + k]))
                           : IsContinuation(Byte(bytes[i + k]));
        if (!valid) {
            out.append(bytes.substr(runStart, i - runStart));
            return Fail(DecodeError::NotUtf8);
        }
        if (i + static_cast<std::size_t>(length) > bytes.size()) {
            out.append(bytes.substr(runStart, i - runStart));
            m_partial.assign(bytes.substr(i));
            return true;
        }
        i += static_cast<std::size_t>(length);
    }
    out.append(bytes.substr(runStart));
    return true;
}

bool TextDecoder::PutCodePoint(char32_t unit, std::string& out) {
    if (m_highSurrogate != 0) {
        if (unit < 0xDC00 || unit > 0xDFFF)
            return Fail(DecodeError::BadUtf16);
        // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00), out);
        m_highSurrogate = 0;
        return true;
    }
    // A high surrogate produces nothing until its low partner arrives, which may be in the next
    // piece.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        m_highSurrogate = unit;
        return true;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return Fail(DecodeError::BadUtf16);
    if (unit == 0)
        return Fail(DecodeError::NulByte);
    AppendUtf8(unit, out);
    return true;
}

bool TextDecoder::DecodeUtf16(std::string_view bytes, std::string& out) {
    const bool little = m_encoding == TextEncoding::Utf16LE;
    std::size_t i = 0;
    // For example, the bytes 41 00 make 0x0041 in little-endian order and 0x4100 in big-endian
    // order.
    auto unitOf = [little](unsigned char first, unsigned char second) {
        return static_cast<char32_t>(little ? first | (second << 8) : (first << 8) | second);
    };
    // An odd byte left from the previous piece pairs with this piece's first byte.
    if (!m_partial.empty() && !bytes.empty()) {
        const char32_t unit = unitOf(Byte(m_partial[0]), Byte(bytes[0]));
        m_partial.clear();
        i = 1;
        if (!PutCodePoint(unit, out))
            return false;
    }
    for (; i + 1 < bytes.size(); i += 2)
        if (!PutCodePoint(unitOf(Byte(bytes[i]), Byte(bytes[i + 1])), out))
            return false;
    // An odd final byte waits in m_partial, and Finish reports it as Truncated if nothing follows.
    if (i < bytes.size())
        m_partial.assign(1, bytes[i]);
    return true;
}

} // namespace hv
