// The saved people as the settings store holds them: the loader shared by
// the main window and the saved-people list, the form of a saved name, and
// what to tell the user when the store fails.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// Reads the saved people of the settings store into the saved-people arrays.
// A store that cannot be read gives no people and is reported once, until a
// read succeeds again.
void LoadSavedNames();

// A name as the store, the saved-people arrays and the record in hand keep
// it. A name that Windows-1252 can spell is its Windows-1252 bytes, as every
// name has always been stored; any other is a NUL byte followed by its UTF-8,
// which no typed name begins with. So each name has one form of its own.
std::string SavedNameBytes(const QString& name);
QString SavedNameText(std::string_view bytes);

// The name in capitals as bytes that compare as the list orders names:
// character by character by code, a Windows-1252 character by its byte and
// every other after all of them, by its Unicode code.
std::string SavedNameSortKey(std::string_view bytes);

// The user's store and what is wrong with it, as the end of a sentence:
// "<file> is in use by another program".
QString StoreProblem();
// The same for a write that failed or was refused.
QString StoreWriteProblem();

}  // namespace velmora
