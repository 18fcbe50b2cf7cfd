// Big integer backends at the sizes the game reaches (experience, costs, damage, boss life):
// Boost's cpp_int (raw and behind BigInteger, which the game uses) against GMP's mpz_int.

#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <random>
#include <string>

#include "platform/numbers/BigInteger.h"

#ifdef SLIME_HAVE_GMP
#include <boost/multiprecision/gmp.hpp>
#endif

namespace {

using boost::multiprecision::cpp_int;
using slime::BigInteger;

// A value of exactly `bits` bits; the same seed gives the same value in every backend.
template <typename Int>
Int operand(std::int64_t bits, unsigned seed) {
    std::mt19937 bitSource(seed);
    Int value = 1;
    for (std::int64_t i = 1; i < bits; ++i) {
        value = value * 2 + static_cast<int>(bitSource() & 1U);
    }
    return value;
}

std::string text(const BigInteger& value) { return value.toString(); }

template <typename Int>
std::string text(const Int& value) {
    return value.str();
}

template <typename Int>
void add(benchmark::State& state) {
    const Int left = operand<Int>(state.range(0), 1);
    const Int right = operand<Int>(state.range(0), 2);
    Int sum;
    for (auto _ : state) {
        sum = left + right;
        benchmark::DoNotOptimize(sum);
    }
}

template <typename Int>
void multiply(benchmark::State& state) {
    const Int left = operand<Int>(state.range(0), 1);
    const Int right = operand<Int>(state.range(0), 2);
    Int product;
    for (auto _ : state) {
        product = left * right;
        benchmark::DoNotOptimize(product);
    }
}

template <typename Int>
void toText(benchmark::State& state) {
    const Int value = operand<Int>(state.range(0), 1);
    for (auto _ : state) {
        std::string written = text(value);
        benchmark::DoNotOptimize(written);
    }
}

#define SLIME_BIGINT_SIZES ->Arg(64)->Arg(128)->Arg(192)->Arg(256)
// Text of 300 and 1,000 digits (the most a number is read with), beyond what play reaches.
#define SLIME_BIGINT_TEXT_SIZES SLIME_BIGINT_SIZES->Arg(997)->Arg(3322)

BENCHMARK_TEMPLATE(add, cpp_int) SLIME_BIGINT_SIZES;
BENCHMARK_TEMPLATE(add, BigInteger) SLIME_BIGINT_SIZES;
BENCHMARK_TEMPLATE(multiply, cpp_int) SLIME_BIGINT_SIZES;
BENCHMARK_TEMPLATE(multiply, BigInteger) SLIME_BIGINT_SIZES;
// cpp_int's own str() is not measured: BigInteger writes the digits itself.
BENCHMARK_TEMPLATE(toText, BigInteger) SLIME_BIGINT_TEXT_SIZES;

#ifdef SLIME_HAVE_GMP
using boost::multiprecision::mpz_int;
BENCHMARK_TEMPLATE(add, mpz_int) SLIME_BIGINT_SIZES;
BENCHMARK_TEMPLATE(multiply, mpz_int) SLIME_BIGINT_SIZES;
BENCHMARK_TEMPLATE(toText, mpz_int) SLIME_BIGINT_TEXT_SIZES;
#endif

}  // namespace
