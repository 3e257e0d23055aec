#pragma once
// An address as it may be written to the log or the journal: without the user name and
// password an address can carry ("https://user:secret@host/…"), and for uploads without the
// query and fragment, where tokens travel.

#include <string>
#include <string_view>

namespace platform {

std::string withoutCredentials(std::string_view url);
// withoutCredentials, and everything from the first "?" or "#" left out.
std::string withoutCredentialsOrQuery(std::string_view url);

}  // namespace platform
