#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Prompt;

// Growable arrays of the solver: reals, rows of reals, column indices.
using TVector = std::vector<double>;
using TMatrix = std::vector<TVector>;
using TInt = std::vector<std::int32_t>;

// v gets length n (new elements 0).
void NewVector(int n, TVector& v);
// m gets rows x cols elements, every row of the same length.
void NewMatrix(int rows, int cols, TMatrix& m);
// Euclidean norm; 0 for an empty vector.
double VectorNorm(const TVector& v);

// The vector and matrix operations with their error state, and the damped
// Newton method with its settings and working vectors. The caller owns the
// object, so one object runs one solve at a time; there is no shared state.
class TMatrixSolver {
public:
    // (x, out f, n) -> false when the point cannot be evaluated.
    using Residual = std::function<bool(const TVector& x, TVector& f, int n)>;

    // The divergence message and the "continue?" question go to this prompt.
    explicit TMatrixSolver(Prompt& prompt) : prompt_(prompt) {}

    // ---- error state: cleared by each operation that can fail -------------
    bool MatError = false;
    std::string MatErrorText;

    // r = a - b. r is left alone on failure.
    void SubVector(const TVector& a, const TVector& b, TVector& r);
    // r = v * x.
    void CMultVector(const TVector& v, double x, TVector& r);
    // In-place factorisation with column pivoting: below the diagonal the unit
    // lower triangle's multipliers, above it the upper triangle, on it the
    // reciprocal pivots; a * P = L * U with P given by perm.
    void LU(TMatrix& a, TInt& perm);
    // Solves a * x = b; a is not changed. On a failure of LU x keeps length n
    // and its old content.
    void LUSystem(const TMatrix& a, const TVector& b, TVector& x);

    // ---- solver settings --------------------------------------------------
    TVector NewtonX0;
    Residual NewtonResidual;
    double StepRel = 0.001;
    double StepMin = 0.001;
    double ResTol = 0;
    std::int32_t AskEvery = 10000;
    // Residual evaluations of the current solve; Newton counts each call.
    std::int32_t EvalCount = 0;
    // The current solve ended with its divergence message shown through the prompt.
    bool Diverged = false;

    // Finite-difference step and convergence threshold of component i of
    // the current point: max(|StepRel * X[i]|, StepMin).
    double StepSize(int i) const;

    // Damped Newton method for n equations; true when converged, the solution
    // in X(). A singular Jacobian ends the solve with false and MatError set.
    bool Newton(int n);

    const TVector& X() const { return x_; }

private:
    bool evaluate(const TVector& x, TVector& f, int n);
    void fail(std::string text);

    Prompt& prompt_;
    TVector x_;      // current point
    TVector f_;      // residual at x_
    TVector xb_;     // base point of the iteration's step
    TVector f1_;     // residual at a perturbed point
    TMatrix j_;      // Jacobian
    TVector d_;      // Newton step
    TVector scaled_; // lambda * d_
};

}  // namespace velmora
