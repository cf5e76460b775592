#pragma once
/// Texts the engine hands to the window for the user to read: mode captions,
/// prompts, messages, sample names, the graph's description. The engine keeps
/// them in English; VEMLO_TEXT marks each one so that the translation tools
/// find it (they know it as a no-op marker), and the window shows it in the
/// user's language.

#include <initializer_list>
#include <string>

/// Marks a literal as a text the user reads; it stays the literal.
#define VEMLO_TEXT(text) text

namespace vemlo {

/// Gives the text of a marked literal in the user's language. The engine's
/// own default, EnglishText, gives the literal itself.
using TextFn = std::string (*)(const char* text);

inline std::string EnglishText(const char* text) { return text; }

/// The text with %1, %2, ... replaced by the pieces in order (at most nine;
/// a %n without a piece stays as it is).
std::string FillText(const std::string& text, std::initializer_list<std::string> pieces);

}  // namespace vemlo
