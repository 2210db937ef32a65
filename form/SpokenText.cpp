#include "form/SpokenText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes in the UTF-8 sequence that starts with lead; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Where the leading number ("12.") or letter ("в)") ends, or 0 when the text has none.
std::size_t MarkerEnd(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    if (digits > 0)
        return digits < text.size() && text[digits] == '.' ? digits + 1 : 0;

    if (text.empty())
        return 0;
    const std::size_t letter = SequenceLength(static_cast<unsigned char>(text[0]));
    const bool isLetter = letter > 1 || (letter == 1 && ((text[0] | 0x20) >= 'a' && (text[0] | 0x20) <= 'z'));
    if (!isLetter || letter >= text.size() || text[letter] != ')')
        return 0;
    return letter + 1;
}

}  // namespace

std::string SpokenText(std::string_view shown)
{
    const std::size_t end = MarkerEnd(shown);
    std::string spoken(shown);
    if (end > 0 && end < shown.size() && shown[end] != ' ')
        spoken.insert(end, 1, ' ');
    return spoken;
}
