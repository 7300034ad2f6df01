#pragma once
// The English text of each message from msg::kFirstAdded on, used where the
// disc's language file for the chosen language has none: a disc made
// before the message existed still shows every box whole.
#include <string>
#include <vector>

namespace mirel {

// The built-in English text of a message; empty for a number below
// msg::kFirstAdded or one that has none.
const char* BuiltInText(int number);

// Every number that has a built-in text, in ascending order.
std::vector<int> NumbersWithBuiltInText();

// The text with "%1", "%2", ... replaced by the arguments in order, so that
// each language can put the names where its own word order wants them. A
// "%" not followed by the number of an argument stays as it is.
std::string FillIn(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace mirel
