// The fit mode: which points, degrees and types it accepts, what a fit
// gives (coefficients, fitted values, percent errors, correlation) and what
// a refusal leaves in the Data menu's state. Agreement with an independent
// solver over plant data is fit_reference_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fit/curve_fit.h"
#include "fit/curve_value.h"
#include "fit/fit_reports.h"
#include "fit/fit_test_support.h"

namespace tg {
namespace {

using fit_test::dataState;
using fit_test::fittedState;

std::vector<float> range(float first, float step, int count) {
  std::vector<float> v;
  for (int i = 0; i < count; ++i) v.push_back(first + step * static_cast<float>(i));
  return v;
}

// Y of a peak over `count` evenly spaced X: 100 / (1 + 25 t^2), t running
// from -1 at the first point to 1 at the last.
std::vector<float> peak(int count) {
  std::vector<float> v;
  for (int i = 0; i < count; ++i) {
    const double t = -1 + 2.0 * i / (count - 1);
    v.push_back(static_cast<float>(100 / (1 + 25 * t * t)));
  }
  return v;
}

TEST(CurveFit, StraightLineThroughTheOrigin) {
  const FitResult fit = curveFit(std::vector<float>{1, 2, 3}, std::vector<float>{2, 4, 6}, kFitPolynomial, 1);
  ASSERT_TRUE(fit.fitted());
  ASSERT_EQ(fit.coefficients.size(), 2u);
  EXPECT_NEAR(fit.coefficients[0], 0, 1e-6);
  EXPECT_FLOAT_EQ(fit.coefficients[1], 2);
  EXPECT_FLOAT_EQ(fit.correlation, 1);
  EXPECT_EQ(fit.yCal, (std::vector<float>{2, 4, 6}));
  EXPECT_EQ(fit.percentError, (std::vector<float>{0, 0, 0}));
}

TEST(CurveFit, DegreeMustBeWholeFromOneToTenAndBelowThePointCount) {
  struct Case {
    double degree;
    int points;
    bool acceptable;
  };
  const Case cases[] = {
      {1, 2, true},   {2, 2, false},   {4, 5, true},  {5, 5, false},  {10, 11, true}, {10, 50, true},
      {11, 12, false}, {0, 5, false},  {-1, 5, false}, {2.5, 5, false}, {std::nan(""), 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("degree " + std::to_string(c.degree) + " with " + std::to_string(c.points) + " points");
    EXPECT_EQ(degreeAcceptable(c.degree, c.points), c.acceptable);
    // X about zero, where even degree 10 is well conditioned.
    const std::vector<float> x = range(-0.5f * static_cast<float>(c.points - 1), 1, c.points);
    const std::vector<float> y = range(3, 2, c.points);
    EXPECT_EQ(curveFit(x, y, kFitPolynomial, c.degree).outcome,
              c.acceptable ? FitOutcome::Fitted : FitOutcome::DegreeDialogue);
  }
}

TEST(CurveFit, DegreeTwoWithTwoPointsAsksAndThenFitsTheLine) {
  const std::vector<float> x{1, 3}, y{5, 9};
  const FitResult asked = curveFit(x, y, kFitPolynomial, 2);
  EXPECT_EQ(asked.outcome, FitOutcome::DegreeDialogue);
  EXPECT_EQ(asked.pointCount, 2);
  EXPECT_TRUE(asked.coefficients.empty());
  // The dialogue's answer 1 continues with a straight line.
  const FitResult line = curveFit(x, y, kFitPolynomial, 1);
  ASSERT_TRUE(line.fitted());
  EXPECT_FLOAT_EQ(line.coefficients[0], 3);
  EXPECT_FLOAT_EQ(line.coefficients[1], 2);
}

TEST(CurveFit, DegreeTenThroughElevenPoints) {
  // X about zero: even degree 10 is well conditioned in powers of X.
  const std::vector<float> x = range(-5, 1, 11);
  std::vector<float> y;
  for (float xi : x) y.push_back(1 / (1 + xi * xi / 4));
  const FitResult fit = curveFit(x, y, kFitPolynomial, 10);
  ASSERT_TRUE(fit.fitted());
  EXPECT_EQ(fit.coefficients.size(), 11u);
  EXPECT_EQ(fit.degree, 10);
  // Eleven points, eleven coefficients: the curve passes through them, to
  // what @CURVE's single-precision sum leaves where the curve is small
  // beside its terms (2E-03 percent at the ends).
  for (std::size_t i = 0; i < x.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i + 1));
    EXPECT_NEAR(fit.percentError[i], 0, 1e-2);
  }
  EXPECT_NEAR(fit.correlation, 1, 1e-6);
}

// The coefficients belong to powers of X itself, however far the data lie
// from zero: integer data on y = 3 - 2x + x^2/2 between 100 and 120.
TEST(CurveFit, CoefficientsAreInPowersOfXEvenForDataAwayFromZero) {
  const std::vector<float> x = range(100, 2, 11);
  std::vector<float> y;
  for (float xi : x) y.push_back(3 - 2 * xi + xi * xi / 2);
  const FitResult fit = curveFit(x, y, kFitPolynomial, 2);
  ASSERT_TRUE(fit.fitted());
  EXPECT_NEAR(fit.coefficients[0], 3, 1e-4);
  EXPECT_FLOAT_EQ(fit.coefficients[1], -2);
  EXPECT_FLOAT_EQ(fit.coefficients[2], 0.5f);
}

TEST(CurveFit, TheTypesTransformXAndY) {
  // Y = 2 X^3 is a line in LN(X) against LN(Y); Y = 4 e^(X/2) a line in X
  // against LN(Y); Y = 1 + 3 LN(X) a line in LN(X).
  struct Case {
    int type;
    float (*curve)(float);
    float c1, c2;
  };
  const Case cases[] = {
      {kFitLogLog, [](float x) { return 2 * x * x * x; }, std::log(2.0f), 3},
      {kFitSemiLog, [](float x) { return 4 * std::exp(x / 2); }, std::log(4.0f), 0.5f},
      {kFitLogX, [](float x) { return 1 + 3 * std::log(x); }, 1, 3},
  };
  const std::vector<float> x{0.5f, 1, 2, 3, 5, 8};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    std::vector<float> y;
    for (float xi : x) y.push_back(c.curve(xi));
    const FitResult fit = curveFit(x, y, c.type, 1);
    ASSERT_TRUE(fit.fitted());
    EXPECT_NEAR(fit.coefficients[0], c.c1, 1e-6);
    EXPECT_NEAR(fit.coefficients[1], c.c2, 1e-6);
    // The fitted values are the untransformed Y.
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(fit.yCal[i] / y[i], 1, 1e-6);
  }
}

TEST(CurveFit, PercentErrorOfAZeroYIsZero) {
  const FitResult fit =
      curveFit(std::vector<float>{1, 2, 3, 4}, std::vector<float>{1, 0, 3, 3}, kFitPolynomial, 1);
  ASSERT_TRUE(fit.fitted());
  EXPECT_NE(fit.yCal[1], 0);
  EXPECT_EQ(fit.percentError[1], 0);
  EXPECT_FLOAT_EQ(fit.percentError[0], (fit.yCal[0] - 1) / 1 * 100);
}

// All Y equal: the fitted curve is that constant, an exact fit, whatever
// rounding is left in the evaluation of types 3 and 4; the correlation is
// 1 (it would divide zero by zero).
TEST(CurveFit, AllYEqualIsAnExactFit) {
  for (int type = kFitPolynomial; type <= kFitLogLog; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    const FitResult fit = curveFit(range(1, 1, 6), std::vector<float>(6, 5.3f), type, 2);
    ASSERT_TRUE(fit.fitted());
    EXPECT_EQ(fit.correlation, 1);
    for (float yCal : fit.yCal) EXPECT_FLOAT_EQ(yCal, 5.3f);
  }
}

TEST(CurveFit, CorrelationFallsAsTheResidualsGrow) {
  const std::vector<float> x = range(1, 1, 6);
  const float close = curveFit(x, std::vector<float>{1, 2.1f, 2.9f, 4, 5.1f, 6}, kFitPolynomial, 1).correlation;
  const float scattered = curveFit(x, std::vector<float>{1, 4, 2, 5, 3, 6}, kFitPolynomial, 1).correlation;
  EXPECT_GT(close, 0.99f);
  EXPECT_LT(close, 1);
  EXPECT_LT(scattered, close);
  EXPECT_GT(scattered, 0);
}

TEST(CurveFit, RefusalsAndTheirReasons) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<float> x, y;
    int type;
    double degree;
    FitOutcome outcome;
  };
  const Case cases[] = {
      {"one point", {1}, {1}, kFitPolynomial, 1, FitOutcome::PointCount},
      {"51 points", range(1, 1, 51), range(1, 1, 51), kFitPolynomial, 1, FitOutcome::PointCount},
      {"fewer Y than X", {1, 2, 3, 4, 5}, {1, 2, 3, 4}, kFitPolynomial, 1, FitOutcome::CountsDiffer},
      {"more Y than X", {1, 2, 3}, {1, 2, 3, 4}, kFitPolynomial, 1, FitOutcome::CountsDiffer},
      {"no type", {1, 2, 3}, {1, 2, 3}, 0, 1, FitOutcome::NotAllDataDefined},
      {"type 5", {1, 2, 3}, {1, 2, 3}, 5, 1, FitOutcome::NotAllDataDefined},
      // Logarithms: zero fails as well as negative values.
      {"LN(Y) of 0", {1, 2, 3}, {1, 0, 3}, kFitSemiLog, 1, FitOutcome::Logarithm},
      {"LN(X) of 0", {0, 2, 3}, {1, 2, 3}, kFitLogX, 1, FitOutcome::Logarithm},
      {"LN(X) of -1", {1, -1, 3}, {1, 2, 3}, kFitLogLog, 1, FitOutcome::Logarithm},
      {"LN(Y) of -2", {1, 2, 3}, {1, -2, 3}, kFitLogLog, 1, FitOutcome::Logarithm},
      // Values beyond single precision.
      {"X^2 = 1E+36", {1, 2, 1e18f}, {1, 2, 3}, kFitPolynomial, 2, FitOutcome::BeyondSingle},
      {"X^3 = -1E+54", {1, 2, 3, -1e18f}, {1, 2, 3, 4}, kFitPolynomial, 3, FitOutcome::BeyondSingle},
      {"X^10 = 1E+300", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1e30f}, range(1, 1, 11), kFitPolynomial, 10,
       FitOutcome::BeyondSingle},
      {"an infinite X", {1, 2, inf}, {1, 2, 3}, kFitPolynomial, 1, FitOutcome::BeyondSingle},
      {"an infinite Y", {1, 2, 3}, {1, -inf, 3}, kFitPolynomial, 1, FitOutcome::BeyondSingle},
      {"a slope of 1E+50", {1e-20f, 2e-20f, 3e-20f}, {1e30f, 2e30f, 3e30f}, kFitPolynomial, 1,
       FitOutcome::BeyondSingle},
      {"a percent error of -1.7E+39", {1, 2, 3}, {1e-38f, 1, 3}, kFitPolynomial, 1, FitOutcome::BeyondSingle},
      // Too few distinct X values for the coefficients.
      {"all X equal", {2, 2, 2}, {1, 2, 3}, kFitPolynomial, 1, FitOutcome::Singular},
      {"two distinct X for three coefficients", {1, 1, 2, 2}, {1, 2, 3, 4}, kFitPolynomial, 2,
       FitOutcome::Singular},
      // Coefficients that single precision cannot carry: below.
      {"a peak of X 1000..1100, degree 4", range(1000, 5, 21), peak(21), kFitPolynomial, 4,
       FitOutcome::IllConditioned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FitResult fit = curveFit(c.x, c.y, c.type, c.degree);
    EXPECT_EQ(fit.outcome, c.outcome);
    EXPECT_FALSE(fit.fitted());
    EXPECT_TRUE(fit.coefficients.empty());
    EXPECT_TRUE(fit.yCal.empty());
    EXPECT_FALSE(fitFailureLines(fit).empty());
  }
}

// "Too ill-conditioned" only where the single-precision coefficients,
// summed as @CURVE sums them, miss the double-precision fit on the data by
// more than 1E-4 of the range of the values fitted (and more than a single
// sum's rounding): high degrees on X about zero or spread from it are
// carried, a curve on X far from zero against its spread is not.
TEST(CurveFit, SingleCoefficientsAreRefusedOnlyWhereTheyMissTheFit) {
  struct Case {
    const char* what;
    std::vector<float> x, y;
    int type, degree;
    FitOutcome outcome;
  };
  auto of = [](const std::vector<float>& x, double (*f)(double)) {
    std::vector<float> y;
    for (float xi : x) y.push_back(static_cast<float>(f(xi)));
    return y;
  };
  const std::vector<float> zeroToTen = range(0, 1, 11), hundreds = range(100, 10, 21);
  const std::vector<float> nearThousand = range(1000, 5, 21);
  const Case cases[] = {
      // Carried: the rounding moves the curve by 1E-6 of the range or less.
      {"degree 9 on X 0..10", zeroToTen, of(zeroToTen, [](double x) { return 100 * std::sqrt(x + 1); }),
       kFitPolynomial, 9, FitOutcome::Fitted},
      {"degree 7 on X 100..300", hundreds, of(hundreds, [](double x) { return std::sqrt(x); }), kFitPolynomial, 7,
       FitOutcome::Fitted},
      {"degree 8 on X 100..300", hundreds, of(hundreds, [](double x) { return std::sqrt(x); }), kFitPolynomial, 8,
       FitOutcome::Fitted},
      {"degree 10 through 11 points of X 1..11", range(1, 1, 11), range(2, 3, 11), kFitPolynomial, 10,
       FitOutcome::Fitted},
      {"degree 10 on 21 points of X 0..10", range(0, 0.5f, 21),
       of(range(0, 0.5f, 21), [](double x) { return std::sqrt(x + 1); }), kFitPolynomial, 10, FitOutcome::Fitted},
      {"degree 4 of the peak with X measured from its middle", range(-50, 5, 21), peak(21), kFitPolynomial,
       4, FitOutcome::Fitted},
      {"LN(Y) of degree 9 on X 0..10", zeroToTen, of(zeroToTen, [](double x) { return 100 * std::sqrt(x + 1); }),
       kFitSemiLog, 9, FitOutcome::Fitted},
      // Data that single coefficients give exactly, however far X lies.
      {"a straight line on X 1000..1010, degree 3", range(1000, 1, 11), range(1, 0.5f, 11), kFitPolynomial, 3,
       FitOutcome::Fitted},
      {"X a single unit apart", {1, 1.0000001f, 1.0000002f}, {1, 2, 3}, kFitPolynomial, 2, FitOutcome::Fitted},
      // Y far from zero against its spread: the sum's own rounding is allowed.
      {"Y 9000.001 to 9000.036", range(1, 1, 6), of(range(1, 1, 6), [](double x) { return 9000 + 0.001 * x * x; }),
       kFitPolynomial, 2, FitOutcome::Fitted},
      // Refused: the sums miss by 1E-3 of the range up to many times it.
      {"a peak of X 1000..1100, degree 4", nearThousand, peak(21), kFitPolynomial, 4,
       FitOutcome::IllConditioned},
      {"exp on X 1000..1100, degree 4", nearThousand,
       of(nearThousand, [](double x) { return std::exp((x - 1000) / 50); }), kFitPolynomial, 4,
       FitOutcome::IllConditioned},
      {"LN(X) of X 1000..1100, degree 4", nearThousand, of(nearThousand, [](double x) { return 1e6 / x; }), kFitLogX,
       4, FitOutcome::IllConditioned},
      {"degree 10 through 11 points of a peak", range(1, 1, 11), peak(11), kFitPolynomial, 10,
       FitOutcome::IllConditioned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FitResult fit = curveFit(c.x, c.y, c.type, c.degree);
    EXPECT_EQ(fit.outcome, c.outcome);
    if (!fit.fitted()) continue;
    // A fit made has all its coefficients, and its fitted values are what
    // @CURVE gives at the points.
    EXPECT_EQ(fit.coefficients.size(), static_cast<std::size_t>(c.degree + 1));
    for (std::size_t i = 0; i < c.x.size(); ++i)
      EXPECT_EQ(fit.yCal[i], evaluateCurve(c.type, fit.coefficients, c.x[i]));
  }
}

TEST(CurveFit, LargePowersWithinTheLimitAreFitted) {
  // X^2 up to 1.6E+35 stays below the limit; the coefficients scale with X.
  const FitResult fit = curveFit(std::vector<float>{1e17f, 2e17f, 3e17f, 4e17f}, std::vector<float>{1, 4, 9, 16},
                                 kFitPolynomial, 2);
  ASSERT_TRUE(fit.fitted());
  EXPECT_NEAR(fit.coefficients[2] * 1e34f, 1, 1e-5);
}

TEST(CurveFit, TheDataMenuStateNeedsTypeDegreeAndData) {
  const std::vector<float> x{1, 2, 3}, y{2, 4, 6};
  struct Case {
    const char* what;
    void (*change)(FitState&);
  };
  const Case cases[] = {
      {"no type", [](FitState& s) { s.fitType = 0; }},
      {"no degree", [](FitState& s) { s.fitDegree = 0; }},
      {"no X values", [](FitState& s) { s.fitDataX[0] = 0; }},
      {"no Y values", [](FitState& s) { s.fitDataY[0] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FitState state = dataState(x, y, kFitPolynomial, 1);
    c.change(state);
    const FitResult fit = curveFit(state);
    EXPECT_EQ(fit.outcome, FitOutcome::NotAllDataDefined);
    EXPECT_EQ(fitFailureLines(fit), ReportLines{" Not all data defined "});
  }
  EXPECT_TRUE(curveFit(dataState(x, y, kFitPolynomial, 1)).fitted());
}

TEST(CurveFit, AFitBecomesCurrentAndKeepsLaterCoefficients) {
  FitState state = fittedState({1, 2, 3, 4, 5}, {1, 4, 9, 16, 25}, kFitPolynomial, 3);
  EXPECT_TRUE(state.fitCurrent);
  const float cubic = state.fitCoefficients[3];

  // A straight line replaces c1 and c2; c3 and c4 keep what the cubic left.
  state.fitDegree = 1;
  const FitResult line = curveFit(state);
  applyFit(state, line);
  EXPECT_TRUE(state.fitCurrent);
  EXPECT_EQ(state.fitDegree, 1);
  EXPECT_FLOAT_EQ(state.fitCoefficients[1], 6);
  EXPECT_EQ(state.fitCoefficients[3], cubic);
  EXPECT_FLOAT_EQ(state.fitCorrelation, line.correlation);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(state.fitYCal[i], line.yCal[i]);
  EXPECT_EQ(state.fitPercentError[0], line.percentError[0]);
}

TEST(CurveFit, ARefusalLeavesTheStateNotCurrentButUnchanged) {
  FitState state = fittedState({1, 2, 3}, {2, 4, 6}, kFitPolynomial, 1);
  const auto coefficients = state.fitCoefficients;
  state.fitDataY[2] = 0;
  state.fitType = kFitSemiLog;
  const FitResult refused = curveFit(state);
  EXPECT_EQ(refused.outcome, FitOutcome::Logarithm);
  applyFit(state, refused);
  EXPECT_FALSE(state.fitCurrent);
  EXPECT_EQ(state.fitCoefficients, coefficients);
}

TEST(FitTable, RowZeroIsTheCount) {
  FitTable table{};
  EXPECT_TRUE(fitValues(table).empty());
  ASSERT_TRUE(setFitValues(table, std::vector<float>{4, 5, 6}));
  EXPECT_EQ(table[0], 3);
  EXPECT_EQ(fitCount(table), 3);
  EXPECT_EQ(std::vector<float>(fitValues(table).begin(), fitValues(table).end()), (std::vector<float>{4, 5, 6}));
  // 75 rows hold 75 values, no more; a count out of range reads as what fits.
  EXPECT_TRUE(setFitValues(table, std::vector<float>(75, 1)));
  EXPECT_FALSE(setFitValues(table, std::vector<float>(76, 2)));
  EXPECT_EQ(fitCount(table), 75);
  for (float count : {-3.0f, std::nanf("")}) {
    table[0] = count;
    EXPECT_EQ(fitCount(table), 0);
  }
  table[0] = 1000;
  EXPECT_EQ(fitCount(table), 75);
}

}  // namespace
}  // namespace tg
