/*
 * These tests cover the matrix solver's vector helpers, its compact LU factorisation with column
 * pivoting, the linear solve built on it, and its Newton iteration. Failures are read from
 * MatError and MatErrorText, and questions and messages from the RecordingPrompt the solver is
 * bound to. Each operation sets or clears the error flag itself, so one solver can be reused
 * across the checks in a test. Newton tests set NewtonX0 and NewtonResidual before calling
 * Newton(n), then read X() and EvalCount. Queued prompt answers steer the continue question.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/inlet/UMATRIX.h"
#include "core/platform/Prompt.h"

using namespace velmora;

namespace {

// prompt is declared before s, so it is constructed first and already exists when the solver is
// given a reference to it.
struct UMatrixSolver : ::testing::Test {
    RecordingPrompt prompt;
    TMatrixSolver s{prompt};
};

// L * U of the compact factors (reciprocal pivots on the diagonal).
TMatrix Product(const TMatrix& lu) {
    const size_t n = lu.size();
    TMatrix p(n, TVector(n, 0.0));
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < n; ++c)
            for (size_t k = 0; k <= std::min(r, c); ++k) {
                const double l = k == r ? 1.0 : lu[r][k];
                const double u = k == c ? 1.0 / lu[k][k] : lu[k][c];
                p[r][c] += l * u;
            }
    return p;
}

}  // namespace

TEST(UMatrix, VectorHelpers) {
    // An empty vector has norm 0, and {3, 4} gives the Euclidean 5.
    EXPECT_EQ(VectorNorm({}), 0.0);
    EXPECT_EQ(VectorNorm({3, 4}), 5.0);
    TVector v{7};
    // NewVector resizes an existing one-element vector to the requested length.
    NewVector(3, v);
    EXPECT_EQ(v.size(), 3u);
    TMatrix m;
    NewMatrix(2, 3, m);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].size(), 3u);
    EXPECT_EQ(m[1].size(), 3u);
}

TEST_F(UMatrixSolver, VectorOperationsAndTheirErrors) {
    TVector r{9, 9};
    // r = a - b element by element: {5 - 2, 1 - 3} = {3, -2}.
    s.SubVector({5, 1}, {2, 3}, r);
    EXPECT_FALSE(s.MatError);
    EXPECT_EQ(r, (TVector{3, -2}));

    r = {9, 9};
    s.SubVector({}, {1}, r);
    EXPECT_TRUE(s.MatError);
    EXPECT_EQ(s.MatErrorText, "Функция SubVector :\rНе задан вектор");
    // On error the output vector is left as it was.
    EXPECT_EQ(r, (TVector{9, 9}));

    // Vectors of different lengths are also an error, and r is again untouched.
    s.SubVector({1, 2, 3}, {1, 2}, r);
    EXPECT_TRUE(s.MatError);
    EXPECT_EQ(r, (TVector{9, 9}));

    s.CMultVector({1, -2}, 0.5, r);
    EXPECT_FALSE(s.MatError);  // each operation clears the flag
    EXPECT_EQ(r, (TVector{0.5, -1}));
    s.CMultVector({}, 2, r);
    EXPECT_TRUE(s.MatError);
    EXPECT_EQ(s.MatErrorText, "Функция CMultVector :\rНе задан вектор");
}

TEST_F(UMatrixSolver, LUSwapsColumnsForTheLargestPivot) {
    // Row 0's largest entry sits in column 1, so columns 0 and 1 swap. The permuted matrix is the
    // identity, and its unit pivots stay 1 as reciprocals.
    TMatrix a{{0, 1}, {1, 0}};
    TInt perm;
    s.LU(a, perm);
    EXPECT_FALSE(s.MatError);
    EXPECT_EQ(perm, (TInt{1, 0}));
    EXPECT_EQ(a, (TMatrix{{1, 0}, {0, 1}}));
}

TEST_F(UMatrixSolver, LUFactorsReproduceTheColumnPermutedMatrix) {
    const TMatrix orig{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    TMatrix a = orig;
    TInt perm;
    s.LU(a, perm);
    ASSERT_FALSE(s.MatError);
    // Row 0 pivots on 3 (column 2); the first column swap is recorded.
    EXPECT_EQ(perm[0], 2);
    // The pivot is stored as its reciprocal, 1/3.
    EXPECT_DOUBLE_EQ(a[0][0], 1.0 / 3.0);
    const TMatrix p = Product(a);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(p[r][c], orig[r][static_cast<size_t>(perm[c])], 1e-12) << r << "," << c;
}

TEST_F(UMatrixSolver, LUErrors) {
    struct Case {
        TMatrix a;
        const char* text;
    };
    const Case cases[] = {
        {{}, "Функция LU :\rНе задана матрица"},
        {{{0, 0}, {1, 1}}, "Функция LU :\rматрица особенная"},
        {{{1, 2}, {2, 4}}, "Функция LU :\rматрица особенная"},  // cancels to exactly 0
        {{{1, 2, 3}, {4, 5, 6}}, "Функция LU :\rматрица не квадратная,\rее размерность 2 x 3"},
        {{{1, 2}, {3}}, "Функция LU :\rматрица не квадратная,\rее размерность 2 x 2"},
    };
    for (const Case& c : cases) {
        TMatrix a = c.a;
        TInt perm;
        s.LU(a, perm);
        EXPECT_TRUE(s.MatError);
        EXPECT_EQ(s.MatErrorText, c.text);
    }
}

TEST_F(UMatrixSolver, LUSystemSolvesWithoutChangingTheMatrix) {
    TVector x;
    const TMatrix d{{2, 0}, {0, 4}};
    s.LUSystem(d, {2, 8}, x);
    EXPECT_FALSE(s.MatError);
    // A diagonal system gives x = {2 / 2, 8 / 4}.
    EXPECT_EQ(x, (TVector{1, 2}));
    // The caller's matrix is factorised in a copy and stays as given.
    EXPECT_EQ(d, (TMatrix{{2, 0}, {0, 4}}));

    // A x = b with x = (1, -1, 2) worked out by hand: b = (5, 11, 19).
    const TMatrix a{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    s.LUSystem(a, {5, 11, 19}, x);
    ASSERT_FALSE(s.MatError);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(x[1], -1, 1e-12);
    EXPECT_NEAR(x[2], 2, 1e-12);

    // Needs the column swap: x = (3, 5).
    s.LUSystem({{0, 1}, {1, 0}}, {5, 3}, x);
    EXPECT_EQ(x, (TVector{3, 5}));
}

TEST_F(UMatrixSolver, LUSystemFailures) {
    TVector x;
    // A singular system reports LU's own error text.
    s.LUSystem({{0, 0}, {1, 1}}, {1, 1}, x);
    EXPECT_TRUE(s.MatError);
    EXPECT_EQ(s.MatErrorText, "Функция LU :\rматрица особенная");
    EXPECT_EQ(x, (TVector{0, 0}));  // length n, zeros when it was empty

    x = {7, 8};
    s.LUSystem({{0, 0}, {1, 1}}, {1, 1}, x);
    EXPECT_EQ(x, (TVector{7, 8}));  // old content kept

    s.LUSystem({{1, 2, 3}, {4, 5, 6}}, {1, 1}, x);
    EXPECT_TRUE(s.MatError);
    // A non-square matrix is caught by LUSystem itself before LU, so the text names LUSystem.
    EXPECT_EQ(s.MatErrorText, "Функция LUSystem :\rматрица не квадратная,\rее размерность 2 x 3");
}

TEST_F(UMatrixSolver, NewtonFindsTheRootOfATwoEquationSystem) {
    // x^2 + y^2 = 25, x - y = 1: root (4, 3) near the start (5, 1).
    s.NewtonX0 = {5, 1};
    s.NewtonResidual = [](const TVector& x, TVector& f, int) {
        f[0] = x[0] * x[0] + x[1] * x[1] - 25;
        f[1] = x[0] - x[1] - 1;
        return true;
    };
    ASSERT_TRUE(s.Newton(2));
    // Newton's result is read through X(), not NewtonX0.
    EXPECT_NEAR(s.X()[0], 4, 1e-6);
    EXPECT_NEAR(s.X()[1], 3, 1e-6);
    EXPECT_TRUE(prompt.entries().empty());
    // Each iteration: two Jacobian columns and the new point; plus the start.
    EXPECT_EQ((s.EvalCount - 1) % 3, 0);
    // With the count of 1 + 3 per iteration, at least 7 evaluations means at least two iterations.
    EXPECT_GE(s.EvalCount, 7);
}

TEST_F(UMatrixSolver, NewtonAtTheRootConvergesOnTheFirstIteration) {
    s.NewtonX0 = {1, 2};
    s.NewtonResidual = [](const TVector& x, TVector& f, int) {
        f[0] = x[0] - 1;
        f[1] = (x[1] - 2) * 3;
        return true;
    };
    ASSERT_TRUE(s.Newton(2));
    EXPECT_EQ(s.X(), (TVector{1, 2}));
    // 4 = the start evaluation plus one iteration of three. The residual is already zero, so the
    // point does not move at all.
    EXPECT_EQ(s.EvalCount, 4);
}

TEST_F(UMatrixSolver, NewtonDivergenceShowsTheMessage) {
    // x^2 + 1 has no root; at x = 0 every step makes the residual larger.
    s.NewtonX0 = {1};
    s.NewtonResidual = [](const TVector& x, TVector& f, int) {
        f[0] = x[0] * x[0] + 1;
        return true;
    };
    // Newton returns false and shows exactly one error message.
    EXPECT_FALSE(s.Newton(1));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
    EXPECT_EQ(prompt.entries()[0].text, "Метод расходится!\rСмените исходную точку или метод");
}

TEST_F(UMatrixSolver, NewtonAsksToContinueAndStopsOnNo) {
    auto circle = [](const TVector& x, TVector& f, int) {
        f[0] = x[0] * x[0] + x[1] * x[1] - 25;
        f[1] = x[0] - x[1] - 1;
        return true;
    };
    s.NewtonX0 = {5, 1};
    s.NewtonResidual = circle;
    // The solver asks after every fourth iteration.
    s.AskEvery = 4;
    // No answer is queued, and the run stops after the first question, with Newton returning
    // false.
    EXPECT_FALSE(s.Newton(2));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Ask);
    EXPECT_EQ(prompt.entries()[0].text, "Сделано 4 итераций\rПродолжать?");

    // Cancel stops too; Yes goes on to the root.
    prompt.clear();
    // AskEvery is still 4 here.
    prompt.queueAnswer(PromptAnswer::Cancel);
    EXPECT_FALSE(s.Newton(2));
    prompt.clear();
    // Asking every iteration with enough Yes answers queued lets the run reach the root, having
    // asked at least twice.
    s.AskEvery = 1;
    for (int i = 0; i < 20; ++i) prompt.queueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(s.Newton(2));
    EXPECT_NEAR(s.X()[0], 4, 1e-6);
    EXPECT_GE(prompt.entries().size(), 2u);
}

TEST_F(UMatrixSolver, NewtonStopsOnAnUnevaluablePointOrASingularJacobian) {
    s.NewtonX0 = {1, 1};
    s.NewtonResidual = [](const TVector& x, TVector& f, int) {
        // Points with x[0] above 1.0005 cannot be evaluated. At the latest, the first Newton step,
        // aimed at x[0] = 3, lands past that bound.
        if (x[0] > 1.0005) return false;
        f[0] = x[0] - 3;
        f[1] = x[1];
        return true;
    };
    EXPECT_FALSE(s.Newton(2));
    // An unevaluable point fails the run without setting the matrix error.
    EXPECT_FALSE(s.MatError);

    // Both equations are one: no step exists, and the start is not a root.
    s.NewtonX0 = {0, 0};
    s.NewtonResidual = [](const TVector& x, TVector& f, int) {
        f[0] = x[0] + x[1] - 3;
        f[1] = x[0] + x[1] - 3;
        return true;
    };
    EXPECT_FALSE(s.Newton(2));
    EXPECT_TRUE(s.MatError);
    EXPECT_EQ(s.MatErrorText, "Функция LU :\rматрица особенная");
    // A singular Jacobian fails through LU's error but puts up no message.
    EXPECT_TRUE(prompt.entries().empty());
}
