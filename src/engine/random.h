// SPDX-License-Identifier: GPL-3.0-or-later
// The one pseudo-random generator of the program. A seed gives the same
// sequence with every standard library: the uniform number is computed here
// from the generator's 32-bit output, not by a standard distribution.
#pragma once

#include <cstdint>
#include <random>

namespace tavik {

class Random {
 public:
  explicit Random(uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

  void Seed(uint32_t seed) { engine_.seed(seed); }

  // A uniform number in [0, 1): the 32-bit output divided by 2^32.
  double Uniform() { return static_cast<double>(engine_()) / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace tavik
