// Agreement of the fit with an independent least-squares solver: the numpy
// fits of fit_reference.csv (made by generate_fit_reference.py), types 1 to
// 4 and degrees 1 to 10 over five plant data sets.
//
// Tolerance. The stored coefficients are singles, so each must be numpy's
// double coefficient rounded to single: |c - c_numpy| <= 2^-23 |c_numpy|,
// one unit in the last place of a single, of which the rounding of the
// stored value takes half and the disagreement of the two double
// computations may take the rest (over this fixture they differ by less
// than 2^-36 of the coefficient vector, measured as below). A
// coefficient whose term is small beside the others is compared on the
// scale of the whole vector instead: weighting each coefficient by the
// length of its power over the data, z_k = c_k ||u^k||, it must be within
// 2^-24 ||z_numpy||, half a unit of single precision of the vector; such a
// term changes no single-precision value of the curve on the data.
//
// Refusals. The fits numpy itself marks rank-deficient must be refused, and
// so must those where numpy's own coefficients, rounded to single and
// summed as @CURVE sums them, clearly miss numpy's double curve on the data
// by more than the fit allows (curve_fit.h); where they clearly stay within
// it, the fit must be made and agree. "Clearly" leaves a factor of 4 each
// way for the two double computations. Between, either is right, but a fit
// that is made must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fit/curve_fit.h"
#include "fit/curve_value.h"

namespace tg {
namespace {

struct DataSet {
  std::vector<float> x, y;
};

struct ReferenceFit {
  int line = 0;
  std::string set, outcome;
  int type = 0, degree = 0;
  std::vector<double> coefficients;  // the file's condition number (field 6) is not used
};

struct Reference {
  std::map<std::string, DataSet> sets;
  std::vector<ReferenceFit> fits;
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

Reference loadReference() {
  std::ifstream in(std::string(TG_SOURCE_DIR) + "/tests/fit/fit_reference.csv");
  Reference r;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> f = fields(line);
    if (f.size() == 4 && f[0] == "point") {
      r.sets[f[1]].x.push_back(std::stof(f[2]));
      r.sets[f[1]].y.push_back(std::stof(f[3]));
    } else if (f.size() >= 5 && f[0] == "fit") {
      ReferenceFit fit{number, f[1], f[4], std::stoi(f[2]), std::stoi(f[3]), {}};
      if (f.size() > 6) {
        std::istringstream numbers(f[6]);
        for (double c; numbers >> c;) fit.coefficients.push_back(c);
      }
      r.fits.push_back(fit);
    }
  }
  return r;
}

// ||u^k|| over the data, u as the fit transforms X.
std::vector<double> powerLengths(const DataSet& data, int type, int degree) {
  std::vector<double> lengths(static_cast<std::size_t>(degree) + 1);
  for (float xi : data.x) {
    const double u = fitUsesLogOfX(type) ? std::log(double(xi)) : xi;
    double power = 1;
    for (double& l : lengths) {
      l += power * power;
      power *= u;
    }
  }
  for (double& l : lengths) l = std::sqrt(l);
  return lengths;
}

void expectAgreement(const ReferenceFit& ref, const DataSet& data, const FitResult& fit) {
  ASSERT_EQ(fit.coefficients.size(), ref.coefficients.size());
  const std::vector<double> lengths = powerLengths(data, ref.type, ref.degree);
  double vectorLength = 0;
  for (std::size_t k = 0; k < lengths.size(); ++k) vectorLength += std::pow(ref.coefficients[k] * lengths[k], 2);
  vectorLength = std::sqrt(vectorLength);
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    const double difference = std::fabs(double(fit.coefficients[k]) - ref.coefficients[k]);
    const bool asSingle = difference <= 0x1p-23 * std::fabs(ref.coefficients[k]);
    const bool onVectorScale = difference * lengths[k] <= 0x1p-24 * vectorLength;
    EXPECT_TRUE(asSingle || onVectorScale)
        << "c" << k + 1 << " = " << fit.coefficients[k] << ", numpy " << ref.coefficients[k];
  }
}

// How far numpy's coefficients, rounded to single and summed as @CURVE sums
// them, miss numpy's double curve on the data, in multiples of what the fit
// allows there.
double missOfSingleCoefficients(const ReferenceFit& ref, const DataSet& data) {
  std::vector<float> single(ref.coefficients.begin(), ref.coefficients.end());
  std::vector<double> v;
  for (float yi : data.y) v.push_back(fitUsesLogOfY(ref.type) ? std::log(double(yi)) : yi);
  const auto [lowest, highest] = std::minmax_element(v.begin(), v.end());
  const double allowed = std::max(kSingleFitTolerance * (*highest - *lowest),
                                  kSingleSumUnits * 0x1p-24 * std::max(std::fabs(*lowest), std::fabs(*highest)));
  double worst = 0;
  for (float xi : data.x) {
    const long double u = fitUsesLogOfX(ref.type) ? std::log(double(xi)) : xi;
    long double exact = 0;
    for (std::size_t k = ref.coefficients.size(); k-- > 0;) exact = exact * u + ref.coefficients[k];
    const std::optional<float> sum = curveSum(ref.type, single, xi);
    if (!sum) return std::numeric_limits<double>::infinity();
    worst = std::max(worst, static_cast<double>(std::fabs(*sum - exact)));
  }
  return worst / allowed;
}

TEST(FitReference, AgreesWithNumpyOrRefuses) {
  const Reference reference = loadReference();
  ASSERT_GT(reference.fits.size(), 150u) << "tests/fit/fit_reference.csv missing or short";
  int compared = 0, compareDegreeTen = 0, refused = 0;
  for (const ReferenceFit& ref : reference.fits) {
    SCOPED_TRACE("fit_reference.csv line " + std::to_string(ref.line) + ": " + ref.set + " type " +
                 std::to_string(ref.type) + " degree " + std::to_string(ref.degree));
    const DataSet& data = reference.sets.at(ref.set);
    const FitResult fit = curveFit(data.x, data.y, ref.type, ref.degree);
    if (ref.outcome == "logarithm" || ref.outcome == "power") {
      EXPECT_EQ(fit.outcome, ref.outcome == "logarithm" ? FitOutcome::Logarithm : FitOutcome::BeyondSingle);
      continue;
    }
    const double miss = ref.outcome == "fitted" ? missOfSingleCoefficients(ref, data) : 0;
    const bool mustRefuse = ref.outcome == "rank-deficient" || miss > 4;
    const bool mustFit = ref.outcome == "fitted" && miss < 0.25;
    if (mustRefuse) {
      EXPECT_EQ(fit.outcome, FitOutcome::IllConditioned) << "miss " << miss;
    } else if (mustFit) {
      EXPECT_EQ(fit.outcome, FitOutcome::Fitted) << "miss " << miss;
    }
    if (fit.outcome == FitOutcome::IllConditioned) ++refused;
    if (fit.fitted()) {
      expectAgreement(ref, data, fit);
      ++compared;
      if (ref.degree == 10) ++compareDegreeTen;
    }
  }
  // The fixture reaches degree 10 through 11 points where single precision
  // carries it (the correction curve, types 1 and 3, and the efficiency
  // curve in LN(X)), and has fits it cannot carry.
  EXPECT_GE(compareDegreeTen, 2);
  EXPECT_GT(compared, 80);
  EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace tg
