/*
 * Provides dense vector helpers and a TMatrixSolver that factorises a square matrix by LU with
 * column pivoting, solves linear systems with it, and drives a damped Newton method with a
 * forward-difference Jacobian. Newton copies NewtonX0 and calls NewtonResidual only through
 * evaluate, which counts calls in EvalCount. Each iteration builds the Jacobian column by column,
 * solves J * d = f with LUSystem, and steps to x = xb - lambda * d, halving lambda while the
 * residual norm grows. Each operation that can fail first clears MatError, and fail sets it with
 * its text, so a flag checked right after a call belongs to that call. The prompt receives the
 * divergence message and the question whether to continue.
 */
#include "core/inlet/UMATRIX.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/platform/Prompt.h"

namespace velmora {

namespace {
// Cancellation guard of the elimination: a result this much smaller than the
// value it came from is rounding noise and is taken as 0.
constexpr double kCancel = 1e-10;
}  // namespace

// A negative n is clamped to 0 and gives an empty vector; assign also resets every kept element to
// 0.
void NewVector(int n, TVector& v) { v.assign(static_cast<size_t>(n < 0 ? 0 : n), 0.0); }

// Negative counts clamp to 0 as in NewVector; every row is a fresh zero row of cols elements.
void NewMatrix(int rows, int cols, TMatrix& m) {
    m.assign(static_cast<size_t>(rows < 0 ? 0 : rows), TVector(static_cast<size_t>(cols < 0 ? 0 : cols), 0.0));
}

double VectorNorm(const TVector& v) {
    double s = 0;
    for (double e : v) s += e * e;
    return std::sqrt(s);
}

void TMatrixSolver::fail(std::string text) {
    MatError = true;
    MatErrorText = std::move(text);
}

void TMatrixSolver::SubVector(const TVector& a, const TVector& b, TVector& r) {
    MatError = false;
    // An empty operand counts as an unset vector, even when both are empty and their lengths
    // match.
    if (a.empty() || b.empty()) return fail("Функция SubVector :\rНе задан вектор");
    if (a.size() != b.size())
        return fail("Функция SubVector :\rвекторы разной длины: " + std::to_string(a.size()) + " и " +
                    std::to_string(b.size()));
    r.resize(a.size());
    for (size_t i = 0; i < a.size(); ++i) r[i] = a[i] - b[i];
}

void TMatrixSolver::CMultVector(const TVector& v, double x, TVector& r) {
    MatError = false;
    if (v.empty()) return fail("Функция CMultVector :\rНе задан вектор");
    r.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = v[i] * x;
}

void TMatrixSolver::LU(TMatrix& a, TInt& perm) {
    MatError = false;
    if (a.empty()) return fail("Функция LU :\rНе задана матрица");
    const size_t n = a.size();
    for (const TVector& row : a) {
        // A ragged matrix is reported like a non-square one, by its first row.
        if (row.size() != n)
            return fail("Функция LU :\rматрица не квадратная,\rее размерность " + std::to_string(n) + " x " +
                        std::to_string(a[0].size()));
    }
    // perm starts as the identity; perm[c] then tells which original column sits at position c
    // after the swaps.
    perm.resize(n);
    for (size_t i = 0; i < n; ++i) perm[i] = static_cast<std::int32_t>(i);

    // Each step c picks its pivot along row c, whose entries from c on are already reduced by the
    // previous step's upper-row update.
    for (size_t c = 0; c < n; ++c) {
        size_t e = c;
        for (size_t k = c + 1; k < n; ++k)
            if (std::fabs(a[c][k]) > std::fabs(a[c][e])) e = k;
        // The columns are swapped in every row, finished upper rows included, so the whole factor
        // stays in the new column order.
        if (e > c) {
            for (TVector& row : a) std::swap(row[c], row[e]);
            std::swap(perm[c], perm[e]);
        }
        // The pivot is the largest entry left in row c, so an exact 0 means the rest of that row
        // is zero; a tiny nonzero pivot is accepted.
        if (a[c][c] == 0) return fail("Функция LU :\rматрица особенная");
        // Storing the reciprocal lets the later steps multiply instead of divide; LUSystem reads
        // the diagonal as reciprocals too.
        a[c][c] = 1.0 / a[c][c];

        // Column c of the lower triangle.
        for (size_t f = c + 1; f < n; ++f) {
            double s = 0;
            for (size_t h = 0; h < c; ++h) {
                const double prev = s;
                s += a[f][h] * a[h][c];
                // The guard zeroes a running sum that cancelled to rounding noise; for example,
                // prev = 1.0 plus -0.99999999999 gives 1e-11, below 1e-10 * 1.0, so s becomes 0.
                if (std::fabs(s) < kCancel * std::fabs(prev)) s = 0;
            }
            a[f][c] = (a[f][c] - s) * a[c][c];
            if (std::fabs(a[f][c]) < kCancel * std::fabs(s)) a[f][c] = 0;
        }

        // Row c + 1 of the upper triangle.
        if (c + 1 < n) {
            TVector& next = a[c + 1];
            for (size_t f = c + 1; f < n; ++f) {
                for (size_t h = 0; h <= c; ++h) {
                    // m is the magnitude before this subtraction, so the guard compares each
                    // result with the value it came from.
                    const double m = std::fabs(next[f]);
                    next[f] -= a[h][f] * next[h];
                    if (std::fabs(next[f]) < kCancel * m) next[f] = 0;
                }
            }
        }
    }
}

void TMatrixSolver::LUSystem(const TMatrix& a, const TVector& b, TVector& x) {
    MatError = false;
    const size_t n = a.size();
    // An empty matrix passes these checks and is reported by LU as unset.
    if (n > 0 && a[0].size() != n)
        return fail("Функция LUSystem :\rматрица не квадратная,\rее размерность " + std::to_string(n) + " x " +
                    std::to_string(a[0].size()));
    if (n > 0 && b.size() != n)
        return fail("Функция LUSystem :\rдлина вектора " + std::to_string(b.size()) + " не равна размерности " +
                    std::to_string(n));
    x.resize(n);
    // LU works in place, so it factorises a copy and the caller's matrix is unchanged.
    TMatrix work = a;
    TInt perm;
    LU(work, perm);
    if (MatError) return;

    // Forward substitution with the unit lower triangle needs no division; b is taken in its own
    // order because the pivoting permutes unknowns, not equations.
    TVector y(n);
    y[0] = b[0];
    for (size_t i = 1; i < n; ++i) {
        double s = b[i];
        for (size_t k = 0; k < i; ++k) s -= y[k] * work[i][k];
        y[i] = s;
    }
    // Back substitution multiplies by the stored reciprocal pivots instead of dividing.
    y[n - 1] = y[n - 1] * work[n - 1][n - 1];
    // `i-- > 0` runs i from n - 2 down to 0 without wrapping the unsigned index.
    for (size_t i = n - 1; i-- > 0;) {
        double s = y[i];
        for (size_t k = i + 1; k < n; ++k) s -= y[k] * work[i][k];
        y[i] = s * work[i][i];
    }
    // y holds the unknowns in pivoted column order; perm sends each back, e.g. perm = {1, 0} gives
    // x[1] = y[0] and x[0] = y[1].
    for (size_t i = 0; i < n; ++i) x[static_cast<size_t>(perm[i])] = y[i];
}

double TMatrixSolver::StepSize(int i) const {
    // It is relative to the current point with a floor: x = 5 gives 0.005, while x = 0.2 gives
    // 0.0002, which is raised to StepMin 0.001.
    return std::max(std::fabs(StepRel * x_[static_cast<size_t>(i)]), StepMin);
}

bool TMatrixSolver::evaluate(const TVector& x, TVector& f, int n) {
    ++EvalCount;
    return NewtonResidual(x, f, n);
}

bool TMatrixSolver::Newton(int n) {
    MatError = false;
    EvalCount = 0;
    Diverged = false;
    // n must be positive and NewtonX0 at least n long; any extra components are ignored.
    if (n <= 0 || NewtonX0.size() < static_cast<size_t>(n) || !NewtonResidual) {
        fail("Функция Newton :\rНе задан вектор");
        return false;
    }
    x_.assign(NewtonX0.begin(), NewtonX0.begin() + n);
    NewVector(n, f_);
    NewVector(n, xb_);
    NewVector(n, f1_);
    NewVector(n, d_);
    NewMatrix(n, n, j_);

    // A start point that cannot be evaluated ends the solve with false but leaves MatError clear.
    if (!evaluate(x_, f_, n)) return false;
    double norm = VectorNorm(f_);
    // The first iteration takes the full step without the damping test.
    bool first = true;

    // X = Xb - lambda * D, evaluated; false when the point cannot be evaluated.
    auto stepFromBase = [&](double lambda) {
        CMultVector(d_, lambda, scaled_);
        SubVector(xb_, scaled_, x_);
        if (!evaluate(x_, f_, n)) return false;
        norm = VectorNorm(f_);
        return true;
    };

    // A step takes n + 1 evaluations or more, so the count can pass a multiple
    // of AskEvery without landing on it: ask at every multiple passed.
    std::int64_t asked = 0;
    for (;;) {
        double lambda = 1;
        // xb_ is perturbed one component at a time and then restored from x_, so the base is exact
        // again and carries no round-off from adding and subtracting h.
        xb_ = x_;
        const double prevNorm = norm;

        // Column i of the Jacobian is (f(x + h * e_i) - f(x)) / h, reusing f_ at the base, so each
        // pass costs n evaluations.
        for (int i = 0; i < n; ++i) {
            const double h = StepSize(i);
            xb_[static_cast<size_t>(i)] += h;
            if (!evaluate(xb_, f1_, n)) return false;
            for (int j = 0; j < n; ++j)
                j_[static_cast<size_t>(j)][static_cast<size_t>(i)] =
                    (f1_[static_cast<size_t>(j)] - f_[static_cast<size_t>(j)]) / h;
            xb_[static_cast<size_t>(i)] = x_[static_cast<size_t>(i)];
        }

        // A singular Jacobian gives no step; rather than take the point as a
        // solution, the solve ends without one.
        LUSystem(j_, f_, d_);
        if (MatError) return false;

        if (!stepFromBase(lambda)) return false;

        // Halving runs 0.5, 0.25 and so on down to 0.001953125, nine retries; the next halving,
        // 0.0009765625, falls below 0.001 and declares divergence.
        if (!first) {
            while (norm > prevNorm) {
                lambda *= 0.5;
                if (lambda < 0.001) {
                    Diverged = true;
                    prompt_.error("Метод расходится!\rСмените исходную точку или метод");
                    return false;
                }
                if (!stepFromBase(lambda)) return false;
            }
        }

        // A point whose residual is no number can lead nowhere.
        if (std::isnan(norm)) return false;
        // With the default ResTol of 0, only an exactly zero residual ends the solve here, and the
        // step test below usually ends it.
        if (norm <= ResTol) return true;
        // The test uses the undamped step d_ against StepSize at the new point.
        bool small = true;
        for (int i = 0; i < n && small; ++i)
            small = std::fabs(d_[static_cast<size_t>(i)]) < StepSize(i);
        if (small) return true;

        // For example, with AskEvery 10000 and EvalCount jumping from 9998 to 10003, 10003 / 10000
        // = 1 > 0, so the question is asked once and asked becomes 1. Any answer other than Yes
        // ends the solve with false.
        if (AskEvery > 0 && EvalCount / AskEvery > asked) {
            asked = EvalCount / AskEvery;
            const PromptAnswer answer =
                prompt_.ask("Сделано " + std::to_string(EvalCount) + " итераций" + "\rПродолжать?");
            if (answer != PromptAnswer::Yes) return false;
        }
        first = false;
    }
}

}  // namespace velmora
