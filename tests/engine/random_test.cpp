// SPDX-License-Identifier: GPL-3.0-or-later
// The generator gives the same numbers for a seed with every standard library.
#include <gtest/gtest.h>

#include "engine/random.h"

namespace tavik {
namespace {

TEST(EngineRandomTest, SeedGivesAFixedSequence) {
  // The first outputs of the 32-bit Mersenne Twister with its default seed,
  // divided by 2^32.
  const double expected[] = {3499211612.0 / 4294967296.0, 581869302.0 / 4294967296.0,
                             3890346734.0 / 4294967296.0, 3586334585.0 / 4294967296.0};
  Random random(5489);
  for (double e : expected) EXPECT_DOUBLE_EQ(random.Uniform(), e);
  random.Seed(5489);
  EXPECT_DOUBLE_EQ(random.Uniform(), expected[0]);
}

TEST(EngineRandomTest, NumbersStayBelowOne) {
  Random random(1);
  for (int i = 0; i < 100000; ++i) {
    const double u = random.Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace tavik
