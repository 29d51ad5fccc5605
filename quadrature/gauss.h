// quadrature/gauss.h - the 2 x 2 Gauss rule on the square -1 <= s, t <= 1 that korvel and tessan
// integrate their quadrilaterals with. Points 1..4 in the order of the sign pairs (-,-), (+,-),
// (+,+), (-,+); each coordinate is 1/sqrt(3) rounded to a 32-bit real, the same bits that
// 1.0f / std::sqrt(3.0f) gives; every weight is 1.
#pragma once

namespace quadrature {

constexpr int kGaussPoints = 4;
constexpr float kGaussAbscissa = 0.57735026f;  // one over the square root of 3
constexpr float kGaussS[kGaussPoints + 1] = {0.0f, -kGaussAbscissa, kGaussAbscissa,
                                             kGaussAbscissa, -kGaussAbscissa};
constexpr float kGaussT[kGaussPoints + 1] = {0.0f, -kGaussAbscissa, -kGaussAbscissa,
                                             kGaussAbscissa, kGaussAbscissa};

}  // namespace quadrature
