// SPDX-License-Identifier: MIT
#include "progress/sha256.h"

#include <bit>
#include <cstddef>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace zq {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> ROUND_CONSTANTS = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<std::uint32_t, 8> INITIAL_STATE = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::size_t BLOCK_SIZE = 64;
using State = std::array<std::uint32_t, 8>;

std::uint32_t bigEndianWord(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24U | std::uint32_t{bytes[1]} << 16U |
         std::uint32_t{bytes[2]} << 8U | std::uint32_t{bytes[3]};
}

std::array<std::uint32_t, 64> messageSchedule(const std::uint8_t* block) {
  std::array<std::uint32_t, 64> w{};
  for (std::size_t t = 0; t < 16; ++t) {
    w[t] = bigEndianWord(block + 4 * t);
  }
  for (std::size_t t = 16; t < 64; ++t) {
    const std::uint32_t s0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3U);
    const std::uint32_t s1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10U);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  return w;
}

void compressPortably(State& state, const std::uint8_t* block) {
  const std::array<std::uint32_t, 64> w = messageSchedule(block);
  auto [a, b, c, d, e, f, g, h] = state;
  for (std::size_t t = 0; t < 64; ++t) {
    const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t t1 = h + sum1 + choice + ROUND_CONSTANTS[t] + w[t];
    const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = sum0 + majority;
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const State added = {a, b, c, d, e, f, g, h};
  for (std::size_t i = 0; i < state.size(); ++i) {
    state[i] += added[i];
  }
}

#if defined(__x86_64__)
// The processor's own SHA-256 instructions, two rounds at a time, with the state held as the
// instructions want it: A, B, E, F in one register and C, D, G, H in the other.
[[gnu::target("sha,sse4.1")]] void compressWithInstructions(State& state,
                                                            const std::uint8_t* block) {
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
  const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data()));
  const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data() + 4));
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  const __m128i abefStart = _mm_alignr_epi8(cdab, efgh, 8);
  const __m128i cdghStart = _mm_blend_epi16(efgh, cdab, 0xF0);
  __m128i abef = abefStart;
  __m128i cdgh = cdghStart;
  // The message schedule, four words at a time, of which the last four groups are kept; a
  // plain array, as std::array would drop the vector type's attributes.
  __m128i words[4] = {};  // NOLINT(*-avoid-c-arrays)
  for (std::size_t group = 0; group < 16; ++group) {
    __m128i& word = words[group % 4];
    if (group < 4) {
      word = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)),
                              byteSwap);
    } else {
      const __m128i& previous = words[(group + 3) % 4];
      const __m128i sum = _mm_add_epi32(_mm_sha256msg1_epu32(word, words[(group + 1) % 4]),
                                        _mm_alignr_epi8(previous, words[(group + 2) % 4], 4));
      word = _mm_sha256msg2_epu32(sum, previous);
    }
    const __m128i roundInput = _mm_add_epi32(
        word,
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(ROUND_CONSTANTS.data() + 4 * group)));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, roundInput);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(roundInput, 0x0E));
  }
  abef = _mm_add_epi32(abef, abefStart);
  cdgh = _mm_add_epi32(cdgh, cdghStart);
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data() + 4), _mm_alignr_epi8(dchg, feba, 8));
}

bool processorHasInstructions() {
  constexpr unsigned SSE4_1 = 1U << 19U;  // leaf 1, in ECX
  constexpr unsigned SHA = 1U << 29U;     // leaf 7, in EBX
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  const bool sse41 = __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & SSE4_1) != 0;
  return sse41 && __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & SHA) != 0;
}
#else
bool processorHasInstructions() {
  return false;
}

void compressWithInstructions(State& state, const std::uint8_t* block) {
  compressPortably(state, block);
}
#endif

using Compress = void (*)(State&, const std::uint8_t*);

Compress compressFor(Sha256Way way) {
  static const bool instructions = processorHasInstructions();
  return way == Sha256Way::fastest && instructions ? compressWithInstructions : compressPortably;
}

// The bytes' last, partial block, the 0x80 that ends them and their length in bits: one block,
// or two when the length does not fit after the partial one.
void compressTail(State& state, std::string_view tail, std::uint64_t byteCount, Compress compress) {
  // Under a block, as what the whole blocks leave always is: said so that the compiler sees it.
  const std::size_t size = tail.size() % BLOCK_SIZE;
  std::array<std::uint8_t, 2 * BLOCK_SIZE> blocks{};
  for (std::size_t i = 0; i < size; ++i) {
    blocks[i] = static_cast<std::uint8_t>(tail[i]);
  }
  blocks[size] = 0x80;
  const std::size_t used = size + 1 + 8 > BLOCK_SIZE ? 2 : 1;
  const std::uint64_t bitCount = byteCount * 8;
  for (std::size_t i = 0; i < 8; ++i) {
    blocks[used * BLOCK_SIZE - 1 - i] = static_cast<std::uint8_t>(bitCount >> (8 * i));
  }
  for (std::size_t i = 0; i < used; ++i) {
    compress(state, blocks.data() + i * BLOCK_SIZE);
  }
}

}  // namespace

std::array<std::uint8_t, 32> sha256(std::string_view bytes, Sha256Way way) {
  const Compress compress = compressFor(way);
  State state = INITIAL_STATE;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t at = 0;
  for (; bytes.size() - at >= BLOCK_SIZE; at += BLOCK_SIZE) {
    compress(state, data + at);
  }
  compressTail(state, bytes.substr(at), bytes.size(), compress);
  std::array<std::uint8_t, 32> digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) {
    digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
  }
  return digest;
}

}  // namespace zq
