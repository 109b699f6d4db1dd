#pragma once
// The byte-stream check shared by the libFuzzer binary and the corpus replay:
// bytes go through the packet collector in several chunkings, every packet
// through the frame decoder, and afterwards one good frame must still be heard.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
