// Noms de points et de droites, formules de tableur.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jugement_de_test.h"
#include "exercise_engine/lecteurs_reponses.h"

namespace {

// googletest builds a new fixture for each test, so the known points are set again every time and
// a test may change c without affecting the next.
struct Noms : JugementDeTest {
  Noms() { c.pointsConnus = "ABCDEFGH"; }
};

const std::string incorrecte = "La réponse est incorrecte.";
// Also the answer to a lowercase letter or a separator inside the brackets: each is taken as a
// point name that is not in the list.
const std::string connus = "Vous devez utiliser les noms de points connus.";
const std::string deuxDistincts = "Proposer deux points distincts.";

// The expected name is stored bare, AB, while the typed one needs its parentheses. A line has no
// direction, so (BA) is right, and spaces are ignored. Brackets are checked before the points: a
// bare AB gets the message about parentheses, not a verdict on its letters.
TEST_F(Noms, DroitesSegmentsDemiDroites) {
  VerifierCas(*this, 3, {
      {"AB", "(AB)", 1, {}},
      {"AB", "(BA)", 1, {}},
      {"AB", "( A B )", 1, {}},
      {"AB", "(AC)", 3, {}},
      {"AB", "AB", 6, {incorrecte, "Ecrire le nom de la droite entre parenthèses."}},
      {"AB", "(AB", 6, {incorrecte, "Ecrire le nom de la droite entre parenthèses."}},
      {"AB", "(", 6, {incorrecte, "Ecrire le nom de la droite entre parenthèses."}},
      {"AB", "", 6, {incorrecte, "Ecrire le nom de la droite entre parenthèses."}},
      {"AB", "()", 6, {incorrecte, deuxDistincts}},
      {"AB", "(AA)", 6, {incorrecte, deuxDistincts}},
      {"AB", "(ABC)", 6, {incorrecte, deuxDistincts}},
      {"AB", "(AX)", 6, {incorrecte, connus}},
      {"AB", "(ab)", 6, {incorrecte, connus}},
      {"AB", "(A;B)", 6, {incorrecte, connus}},
  });
  // Order counts here because the first point is the origin: [BA) is another half-line. The two
  // ends have separate messages; (AB) closes correctly and is told only about its opening.
  VerifierCas(*this, 4, {
      {"AB", "[AB)", 1, {}},
      {"AB", "[BA)", 3, {}},
      {"AB", "[AB]", 6, {incorrecte, "Finir le nom de la demi-droite par \")\"."}},
      {"AB", "(AB)", 6, {incorrecte, "Commencer le nom de la demi-droite par \"[\"."}},
      {"AB", "[", 6, {incorrecte, "Finir le nom de la demi-droite par \")\"."}},
  });
  // A segment reads the same both ways, like a line, but between square brackets.
  VerifierCas(*this, 9, {
      {"AB", "[BA]", 1, {}},
      {"AB", "[AB)", 6, {incorrecte, "Ecrire le nom du segment entre crochets."}},
  });
  // Deux points : les crochets ne comptent pas.
  VerifierCas(*this, 5, {{"AB", "BA", 1, {}}, {"AB", "[A]B", 1, {}}, {"AB", "A", 6, {incorrecte, deuxDistincts}}});
}

TEST_F(Noms, PointsEtCouples) {
  // An ordered pair in which the same point may appear twice: AA is accepted, unlike in the genres
  // that require distinct points.
  VerifierCas(*this, 11, {
      {"AB", "AB", 1, {}},
      {"AB", "BA", 3, {}},
      {"AA", "AA", 1, {}},
      {"AB", "ABC", 6, {incorrecte, "Proposer deux points."}},
  });
  // The typed point is checked against the known ones before it is compared, so W is refused even
  // though the data expects W.
  VerifierCas(*this, 33, {
      {"W", "W", 6, {incorrecte, connus}},
      {"C", "C", 1, {}},
      {"C", "D", 3, {}},
      {"C", "CD", 6, {incorrecte, "Proposer le nom d'un point unique."}},
  });
  // Three distinct points in any order. The repeated A in ABA is refused, while ABD, properly
  // formed, is only wrong.
  VerifierCas(*this, 34, {
      {"ABC", "CAB", 1, {}},
      {"ABC", "ABD", 3, {}},
      {"ABC", "ABA", 6, {incorrecte, "Proposer trois points distincts."}},
  });
  // Quatre points dans l'ordre où l'attendu les donne (qui peut en écrire
  // plusieurs) ; un point peut revenir.
  VerifierCas(*this, 47, {
      {"ABCD DCBA", "DCBA", 1, {}},
      {"ABCD", "ABDC", 3, {}},
      {"ABCA", "ABCA", 1, {}},
      {"ABCD", "ABC", 6, {incorrecte, "Elle devrait se composer de quatre noms de points."}},
  });
  // A set of points of free size: separators are skipped on both sides, and a missing or extra
  // point is wrong rather than refused. Only a repeated point, or an invalid one, stops the
  // reading.
  VerifierCas(*this, 48, {
      {"A, B, C", "A,B;C", 1, {}},
      {"ABC", "CBA", 1, {}},
      {"ABC", "AB", 3, {}},
      {"ABC", "ABCD", 3, {}},
      {"ABC", "ABCA", 6, {incorrecte, "Elle devrait se composer de points distincts."}},
  });
}

// The expected text gives the vertex, then the points of one side, a semicolon, and those of the
// other. The typed middle letter must be the vertex and the outer letters must lie on different
// sides, in either order: with BAD;C, DBC takes D from the first side and C from the second.
TEST_F(Noms, Angles) {
  // Sommet B, côtés [BA) et [BC) ; puis un côté qui porte deux points.
  VerifierCas(*this, 21, {
      {"BA;C", "ABC", 1, {}},
      {"BA;C", "CBA", 1, {}},
      {"BA;C", "BAC", 3, {}},
      {"BA;C", "ABD", 3, {}},
      {"BAD;C", "DBC", 1, {}},
      {"BAD;C", "ABD", 3, {}},  // A et D sont du même côté
      {"BAC", "ABC", 3, {}},    // attendu sans « ; »
      {"BA;C", "A B C", 1, {}},
      {"BA;C", "(ABC)", 1, {}},
      {"BA;C", "ABA", 6, {incorrecte, "Proposer trois points distincts."}},
      {"BA;C", "AB", 6, {incorrecte, "Proposer trois points distincts."}},
  });
}

TEST_F(Noms, LibelleDesChampsMultiples) {
  // JugerChamp is not given the expected text, so it is placed beforehand in the slot of the field
  // that will be judged.
  c.textesAttendus[2] = "AB";
  const auto r = JugerChamp(3, "AB", 2, 2);
  EXPECT_EQ(r.verdict, 6);
  EXPECT_EQ(r.lignes, (std::vector<std::string>{"La réponse  $gb$N  est incorrecte.",
                                                "Ecrire le nom de la droite entre parenthèses."}));
}

// ---------------------------------------------------------------- formules de tableur

struct Tableur : JugementDeTest {
  // Judges a formula in field 1. The form, which selects the function or operation wanted, is
  // passed to Juger where number tests pass the expected value; the expected text goes through c
  // and must be set before the call.
  Resultat Formule(int forme, const std::string& attendu, const std::string& tape) {
    c.textesAttendus[1] = attendu;
    return Juger(typeReponseFormuleTableur, forme, tape);
  }
};

const std::string pasDEgal = "La réponse doit commencer par le signe \"$g=$N\"";
// These two lines are expected alone when a cell name is wrong, and at the end of longer messages
// when the whole shape is wrong.
const std::vector<std::string> nomCellule = {"Le nom d'une cellule est formé de la lettre indiquant la colonne",
                                             "suivie du chiffre indiquant la ligne. Exemple : A1"};

// The first list is taken by value, so it can be extended without changing the caller's constants.
std::vector<std::string> Avec(std::vector<std::string> lignes, const std::vector<std::string>& suite) {
  lignes.insert(lignes.end(), suite.begin(), suite.end());
  return lignes;
}

// Checks follow one another and the first failure decides the message: the equals sign, the
// function with its opening parenthesis, the closing parenthesis, the shape of the range, then the
// cell names. So =SOMME( is told about its end and not about its missing cells. Case and spaces do
// not matter.
TEST_F(Tableur, FonctionsSurUnePlage) {
  const auto plage = [](const std::string& f) {
    return Avec({"Indiquer pour la fonction " + f + " le nom de la première cellule",
                 "puis le caractère \"$g:$N\" puis le nom de la dernière cellule."},
                nomCellule);
  };
  // A cell is one letter and one digit from 1 up: B55 breaks the shape of the range, whereas A0
  // keeps the shape and gets only the lines about cell names. The range is compared as written, so
  // B5:A1 is wrong although it covers the same cells.
  const struct {
    int forme;
    std::string tape;
    unsigned char verdict;
    std::vector<std::string> lignes;
  } cas[] = {
      {1, "=SOMME(A1:B5)", 1, {}},
      {1, "= somme ( a1 : b5 )", 1, {}},
      {1, "=SOMME(A1:B6)", 3, {}},
      {1, "=SOMME(B5:A1)", 3, {}},
      {1, "SOMME(A1:B5)", 6, {pasDEgal}},
      {1, "", 6, {pasDEgal}},
      {1, "=SOMME(A1;B5)", 6, plage("SOMME")},
      {1, "=SOMME(A1:B55)", 6, plage("SOMME")},
      {1, "=SOMME()", 6, plage("SOMME")},
      {1, "=SOMME(A0:B5)", 6, nomCellule},
      {1, "=SOMME(11:B5)", 6, nomCellule},
      {1, "=SOMME(A1:B5", 6, {"La réponse doit se terminer par  \"$g)$N\""}},
      {1, "=SOMME(", 6, {"La réponse doit se terminer par  \"$g)$N\""}},
      {1, "=MAX(A1:B5)", 6, {"La réponse doit commencer par : \"$g= SOMME ($N\""}},
      {1, "=", 6, {"La réponse doit commencer par : \"$g= SOMME ($N\""}},
      {3, "=max(a1:b5)", 1, {}},
      {3, "=MIN(A1:B5)", 6, {"La réponse doit commencer par : \"$g= MAX ($N\""}},
      {4, "=MIN(A1:B5)", 1, {}},
      {4, "=MIN(A1B5)", 6, plage("MIN")},
      {5, "=MEDIANE(A1:B5)", 1, {}},
      {5, "=MEDIANE A1:B5", 6, {"La réponse doit commencer par : \"$g= MEDIANE ($N\""}},
      {5, "=MEDIANE(A1:B5:)", 6, plage("MEDIANE")},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.forme) + " " + k.tape);
    // The expected text holds only the range; the function name required comes from the form.
    const auto r = Formule(k.forme, "A1:B5", k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.lignes, k.lignes);
    // The table has no verdict 9, so the flag must accompany the refusals alone.
    EXPECT_EQ(r.incorrecte, k.verdict == 6);
  }
}

// The shape is cell, operator, cell. Another operator from the permitted set is readable and
// merely wrong, while a percent sign or a two-digit row breaks the shape and brings the full
// explanation.
TEST_F(Tableur, OperationEntreDeuxCellules) {
  const auto operateur = Avec({"Indiquer le nom d'une cellule, puis un opérateur parmi  $g+  -  $e  /$N  ",
                               "puis le nom de la deuxième cellule."},
                              nomCellule);
  const struct {
    std::string tape;
    unsigned char verdict;
    std::vector<std::string> lignes;
  } cas[] = {
      {"=A1+B1", 1, {}},
      {"=B1+A1", 1, {}},
      {"=b1 + a1", 1, {}},
      {"=A1*B1", 3, {}},
      {"=A1+B12", 6, operateur},
      {"=A1%B1", 6, operateur},
      {"=SOMME(A1:B1)", 6, operateur},
      {"=A0+B1", 6, nomCellule},
      {"A1+B1", 6, {pasDEgal}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.tape);
    // The data may list several accepted formulas separated by a space. B1+A1 is right because it
    // is listed, not because the reader knows that addition commutes.
    const auto r = Formule(2, "A1+B1 B1+A1", k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.lignes, k.lignes);
  }
}

TEST_F(Tableur, FormeInconnueDesDonnees) {
  // Values on both sides of the forms 1 to 5 used above. The typed formula would be right for form
  // 1, so the refusal can come only from the form.
  for (int forme : {0, 6, -1}) {
    const auto r = Formule(forme, "A1:B5", "=SOMME(A1:B5)");
    EXPECT_EQ(r.verdict, 6);
    EXPECT_EQ(r.lignes, std::vector<std::string>{"Expression prof incorrecte !!!"});
  }
}

}  // namespace
