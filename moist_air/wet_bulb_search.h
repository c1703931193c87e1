#pragma once
// The wet-bulb search behind WetBulbFromVapourPressure, in two forms that test
// the same candidates in the same order and end alike: the plain loop, one
// SaturationPressure evaluation per candidate (the reference), and the fast
// one, which finds the end of each 0.0003 K descent by bisection over the step
// count and evaluates only a few of its candidates.
//
// `iterations` receives the number of candidates the plain loop tests,
// also when the search throws (then it counts the candidate that threw).
// After `limit` candidates without an end both give up with
// EWetBulbNoConvergence. WetBulbFromVapourPressure runs the fast one; the
// plain loop is kept as the reference for tests, benchmarks and fuzzing.

namespace moist_air {

inline constexpr long kMaxWetBulbIterations = 1'000'000;

// One step of the descent: tw - 0.0003 K in extended precision, held as a
// 64-bit value.
double StepDown(double tw);

// StepDown applied n times, in a few operations per binade.
double StepsDown(double tw, long n);

double WetBulbPlain(double t, double pv, long& iterations, long limit = kMaxWetBulbIterations);
double WetBulbFast(double t, double pv, long& iterations, long limit = kMaxWetBulbIterations);

} // namespace moist_air
