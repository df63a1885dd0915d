#pragma once

#include <cstdint>
#include <vector>

// A progressive JPEG of side x side plain grey pixels, as an encoder writes
// it in four scans (the colours' DC, then each colour's AC coefficients),
// with its last scan repeated so that it has scans in all. The repeated
// scan is valid each time, so the decoder warns of nothing; each one takes
// only 12 bytes, but the decoder goes over the whole picture for it.
std::vector<std::uint8_t> pictureOfScans(int side, int scans);
