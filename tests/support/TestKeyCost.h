#pragma once
// Test processes derive login keys at Argon2id's least cost, the shipped programs at theirs:
// a test of locked books would otherwise wait half a second for every key it derives.
// Every test process (the programs and the children they start) calls useTestKeyCost() first,
// so that each derives the same key as the others; a test that meets a shipped program
// (saldiro, saldiro-datafile) over locked books holds a ShippedKeyCost while it derives.

#include "data/KeyDerivation.h"

namespace saldiro::testing {

inline constexpr data::LoginKeyCost kTestLoginKeyCost{1, size_t(64) << 10};

inline void useTestKeyCost()
{
    data::useLoginKeyCostForTests(kTestLoginKeyCost);
}

// The shipped cost for as long as it lives.
class ShippedKeyCost {
public:
    ShippedKeyCost() : before_(data::useLoginKeyCostForTests(data::kShippedLoginKeyCost)) {}
    ~ShippedKeyCost() { data::useLoginKeyCostForTests(before_); }
    ShippedKeyCost(const ShippedKeyCost&) = delete;
    ShippedKeyCost& operator=(const ShippedKeyCost&) = delete;

private:
    data::LoginKeyCost before_;
};

}  // namespace saldiro::testing
