#pragma once
/// What the keyboard needs of the forms: menu captions with their mnemonics.

#include <QString>

namespace vemlo {

/// The caption as it shows: a single '&' (the mnemonic's mark) left out and
/// "&&" shown as one '&'.
QString WithoutMnemonic(const QString& caption);
/// The text with every '&' doubled, so a caption shows it literally and it
/// marks no mnemonic (a file's path in a menu).
QString LiteralAmpersands(const QString& text);
/// The mnemonic letter of a caption (upper case), or a null QChar.
QChar MnemonicOf(const QString& caption);

}  // namespace vemlo
