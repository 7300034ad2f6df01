#pragma once
// The fields of each record of the library's flagged lists, in file order,
// written once: every pass over a record (the skip that counts a list, the
// read, the write and the count of the written length) visits this one
// list, so that the four can never disagree about a record's layout.
//
// A visitor has Byte, Word and Text, each taking the field (as a reference
// that a reader fills, or a value that the others look at).
#include <string>
#include <type_traits>

#include "library/LibraryImage.h"

namespace mirel {

template <typename Record, typename Of>
using IfRecordOf = std::enable_if_t<std::is_same_v<std::remove_const_t<Record>, Of>>;

// Section 4, the area list.
template <typename Entry, typename Visitor>
IfRecordOf<Entry, LibraryEntry> VisitFields(Entry& entry, Visitor& visit) {
  visit.Byte(entry.Level);
  visit.Byte(entry.Active);
  visit.Text(entry.Path);
  visit.Text(entry.Title);
}

// Section 5, the item list.
template <typename Item, typename Visitor>
IfRecordOf<Item, LibraryItem> VisitFields(Item& item, Visitor& visit) {
  visit.Byte(item.Value1);
  visit.Word(item.Value2);
  visit.Byte(item.Value3);
  visit.Byte(item.Value4);
  visit.Text(item.Text1);
  visit.Text(item.Text2);
}

// Section 6, the text list: one text a record.
template <typename Text, typename Visitor>
IfRecordOf<Text, std::string> VisitFields(Text& text, Visitor& visit) {
  visit.Text(text);
}

}  // namespace mirel
