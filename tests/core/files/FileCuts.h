#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "files/DataFileBytes.h"

// Reads every cut of a saved file, from nothing to the whole file:
// `readBack(cut)` reads the cut and writes what it read. A cut shorter than
// `complete` bytes must be refused with DataFileError; every longer cut reads
// the same as the whole file.
template <class ReadBack>
void ExpectCutsBeforeRefused(const std::string& file, std::size_t complete, ReadBack readBack) {
    const std::string whole = readBack(file);
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::string cut = file.substr(0, length);
        if (length < complete) {
            EXPECT_THROW(readBack(cut), DataFileError) << "cut after " << length << " bytes";
        } else {
            EXPECT_EQ(readBack(cut), whole) << "cut after " << length << " bytes";
        }
    }
}
