// Conversion between the program's Windows-1252 byte strings and Qt's text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velmora {

QString FromAnsi(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string ToAnsi(const QString& text);

}  // namespace velmora
