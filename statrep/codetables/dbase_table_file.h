// Opening the file of a dBASE table: exactly the regular file asked for, and only when it
// begins with a dBASE header. Every table reader opens its files through here.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace statrep {

// True when the bytes begin a dBASE table: a known version byte, a header of at least 33
// bytes and a record length above 0.
bool LooksLikeDbaseHeader(const unsigned char* header, std::size_t length);

// The regular file at exactly `path`, open for binary reading and positioned at its start,
// when it begins with a dBASE header; nullptr otherwise.
std::FILE* OpenDbaseTableFile(const std::string& path);

}  // namespace statrep
