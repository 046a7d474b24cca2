// Listes de valeurs, inégalités et encadrements ; textes quelconques dans
// tous les lecteurs qui ne lisent pas un nombre.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "jugement_de_test.h"
#include "exercise_engine/lecteurs_reponses.h"

namespace {

using Valeurs = JugementDeTest;

// A refusal message is compared whole, so a change of wording or punctuation in the readers must
// be repeated here.
const std::string incomprise = "La réponse n'a pas été comprise.";
const std::vector<std::string> simplifiable = {"Réponse simplifiable", "La réponse peut être simplifiée."};
// Expected when the data's own answer, the first column of a row, cannot be read. The typed text
// is then not to blame, yet the verdict is still 6.
const std::string prof = "Expression prof incorrecte !!!";

// Values are compared position by position. For 1;2;3 against 1;3;2 positions 2 and 3 both differ,
// and the message names the first of them. A closing semicolon adds no value. A short list is told
// how many values are due, while eleven values or an unreadable item give the general refusal.
TEST_F(Valeurs, ListesDansLOrdre) {
  // Row columns: expected text, typed text, verdict, message lines. Verdict 1 is right, 3 wrong, 6
  // refused and 9 right in value but not in its simplest form.
  VerifierCas(*this, 45, {
      {"1;2;3", "1;2;3", 1, {}},
      {"1;2;3", " 1 ; 2 ; 3 ;", 1, {}},
      {"1;2;3", "1;3;2", 3, {"La valeur numéro 2 de la réponse est fausse."}},
      {"1;2;3", "1;2", 6, {"La réponse doit contenir 3 valeurs."}},
      {"1;2;3", "1;2;3;4;5;6;7;8;9;10;11", 6, {incomprise}},
      {"1;2;3", "1;deux;3", 6, {incomprise}},
      {"1;2;3", "1;2/0;3", 6, {incomprise}},
      {"1;2;3", "1;4/2;3", 9, simplifiable},
      {"1;2;3", "1;2,0;3", 9, simplifiable},
      {"0,5;3", "1/2;3", 1, {}},
      {"1/2;3", "0,5;3", 1, {}},
      {"1/2;3", "2/4;3", 9, simplifiable},
      {"1/2;3", "rac(1/4);3", 9, simplifiable},  // une expression pour une fraction
      {"rac(2)", "rac(2)", 1, {}},
      {"PASDESOLUTION", "pasdesolution", 1, {}},
      {"pasdesolution", "", 1, {}},
      {"1;x", "1;2", 6, {prof}},
  });
}

TEST_F(Valeurs, Ensembles) {
  // Order is free here. A repeated value is refused before the count matters: 1;1;2;3 holds four
  // values and is told about the duplicate. A list that is merely too short is wrong (3), without
  // a message.
  VerifierCas(*this, 39, {
      {"3;1;2", "2;3;1", 1, {}},
      {"3;1;2", "1;1;2;3", 6, {"La réponse contient une valeur en double."}},
      {"3;1;2", "1;2", 3, {}},
      {"3;1;2", "1;2;4", 3, {}},
      {"1;1;2", "1;2", 6, {prof}},  // l'attendu a une valeur en double
  });
  // This genre reverses the two rules above: a missing value is refused with the expected count,
  // and a repeated one is simply wrong.
  VerifierCas(*this, 44, {
      {"1/2;3", "3;0,5", 1, {}},
      {"1/2;3", "3;2/4", 9, simplifiable},
      {"1/2;3", "3", 6, {"La réponse doit contenir 2 valeurs."}},
      {"1;2", "2;2", 3, {}},  // une valeur en double n'est pas refusée ici
  });
  // L'attendu est donné dans l'ordre croissant ; le tapé est trié.
  VerifierCas(*this, 49, {
      {"1;2;3", "3;1;2", 1, {}},
      {"1;2;3", "3;3;1", 6, {"La réponse contient une valeur en double."}},
      {"1;2;3", "1;2", 3, {}},
  });
}

TEST_F(Valeurs, Coordonnees) {
  // The point's name comes from the field's variable and is inserted in the messages, so it must
  // be set before judging.
  c.reponses[1].variable = "A";
  // One wrong coordinate is named by itself. When both are wrong a single plural line replaces the
  // two, so a reader that reported each coordinate separately would fail the third wrong case.
  VerifierCas(*this, 46, {
      {"2;-1", "2;-1", 1, {}},
      {"2;-1", "3;-1", 3, {"L'abscisse de A est fausse."}},
      {"2;-1", "2;5", 3, {"L'ordonnée de A est fausse."}},
      {"2;-1", "3;5", 3, {"Les coordonnées de A sont fausses."}},
      {"2;-1", "2", 6, {"La réponse doit contenir 2 valeurs."}},
  });
}

TEST_F(Valeurs, ToleranceEtChampsMultiples) {
  c.reponses[1].precision = 0.01;
  // rac(2) is about 1.4142, within 0.01 of 1.414, so the tolerance accepts the value and only its
  // form costs the verdict 9.
  EXPECT_EQ(JugerTexte(45, "1,414", "rac(2)").verdict, 9);  // juste, mais une expression pour un décimal
  EXPECT_EQ(JugerTexte(45, "1,414", "1,42").verdict, 1);
  EXPECT_EQ(JugerTexte(45, "1,414", "1,43").verdict, 3);
  // Each field has its own tolerance: the value set on field 1 does not serve the next call, which
  // judges field 2.
  c.reponses[2].precision = 1e-9;
  // The last two arguments are the field judged and the number of fields. With several fields the
  // message must carry the letter of the field, here b.
  const auto r = JugerTexte(45, "1;2", "2;1", 2, 2);
  EXPECT_EQ(r.lignes, std::vector<std::string>{"La valeur numéro 1 de la réponse  $gb$N  est fausse."});
}

// The sign is cut from the front of the string passed in. A two-character sign has to be
// recognised before its first character alone, otherwise >=3 would give signeSuperieur and leave
// =3. Text with no sign at its start, such as =<3, must come back unchanged.
TEST(Signes, LusEtOtes) {
  const struct {
    std::string texte;
    int signe;
    std::string reste;
  } cas[] = {{">=3", signeSuperieurEgal, "3"}, {">3", signeSuperieur, "3"}, {"<=3", signeInferieurEgal, "3"},
             {"<3", signeInferieur, "3"},      {"=3", signeAucun, "=3"},    {"", signeAucun, ""},
             {"<", signeInferieur, ""},        {"=<3", signeAucun, "=<3"}};
  for (const auto& k : cas) {
    std::string t = k.texte;
    EXPECT_EQ(LireSigneInegalite(t), k.signe) << k.texte;
    EXPECT_EQ(t, k.reste) << k.texte;
    // The first reader has removed the sign from t, so the text is restored before the second
    // reader sees it. For that one only the returned sign is checked, not what it leaves in t.
    t = k.texte;
    EXPECT_EQ(LireSigneEncadrement(t), k.signe) << k.texte;
  }
}

// The variable must come first and be the expected one: 3>x means the same as x<3 but is refused.
// Another direction, bound or strictness is a readable answer, hence wrong (3) and not refused.
TEST_F(Valeurs, Inegalites) {
  const std::string commencer = "La réponse doit commencer par :  x>  ou  x<  ou  xSupégal  ou  xInfégal";
  VerifierCas(*this, 40, {
      {"x<3", "x<3", 1, {}},
      {"x < 3", " x < 3 ", 1, {}},
      {"x<3", "x<3,0", 9, simplifiable},
      {"x<3", "x<6/2", 9, simplifiable},
      {"x<3", "x<=3", 3, {}},
      {"x<3", "x<4", 3, {}},
      {"x<3", "x>3", 3, {}},
      {"x<3", "y<3", 6, {commencer}},
      {"x<3", "3>x", 6, {commencer}},
      {"x<3", "x3", 6, {commencer}},
      {"x<3", "x=3", 6, {commencer}},
      {"x<3", "x<", 6, {incomprise}},
      {"x<3", "x<trois", 6, {incomprise}},
      {"x>=1/3", "x>=1/3", 1, {}},
      {"x>=1/3", "x>=2/6", 9, simplifiable},
      {"x=3", "x<3", 6, {prof}},
      {"x<", "x<3", 6, {prof}},
  });
  // In this genre a non-strict sign is refused with a message, where genre 40 counts it as wrong.
  VerifierCas(*this, 41, {
      {"x>2", "x>2", 1, {}},
      {"x>2", "x>=2", 6, {"La réponse doit contenir une inégalité $LPstrilar;stricte;."}},
  });
}

// The middle term must match the expected expression, and both bounds must be present. Signs and
// bounds are then compared one by one, so 2<=x<=5 is wrong although it is well formed.
TEST_F(Valeurs, Encadrements) {
  const std::string pasEncadrement = "La réponse n'est pas un encadrement de l'expression demandée.";
  // This line can precede another refusal: 5>=x>2 is told about its signs and then that it frames
  // nothing, so the order of the two lines is checked too.
  const std::string signes = "La réponse ne doit utiliser que les signes  <  ou  Infégal  (pour <=)";
  VerifierCas(*this, 42, {
      {"2<x<=5", "2<x<=5", 1, {}},
      {"2 < x <= 5", " 2 < x <= 5", 1, {}},
      {"2<x<=5", "2,0<x<=5", 9, simplifiable},
      {"2<x<=5", "2<x<=10/2", 9, simplifiable},
      {"2<x<=5", "2<=x<=5", 3, {}},
      {"2<x<=5", "2<x<5", 3, {}},
      {"2<x<=5", "1<x<=5", 3, {}},
      {"2<x<=5", "2<x<=6", 3, {}},
      {"2<x<=5", "2<y<=5", 6, {pasEncadrement}},
      {"2<x<=5", "<x<=5", 6, {pasEncadrement}},
      {"2<x<=5", "2<<=5", 6, {pasEncadrement}},
      {"2<x<=5", "2<x", 6, {pasEncadrement}},
      {"2<x<=5", "5>=x>2", 6, {signes, pasEncadrement}},
      {"2<x<=5", "2<x<=5>", 6, {signes, incomprise}},
      {"2<x<=5", "2<x<=", 6, {incomprise}},
      {"2<x<=5", "deux<x<=5", 6, {incomprise}},
      {"2<x<5", "2<x", 6, {pasEncadrement}},
      {"2<x", "2<x<5", 6, {prof}},
      {"a<x<5", "2<x<5", 6, {prof}},
  });
}

// Ni un texte tapé ni des données quelconques ne font tomber les lecteurs.
TEST_F(Valeurs, TexteQuelconqueToujoursJuge) {
  // A fixed seed makes the generator give the same sequence at each run, so a failing try can be
  // found again.
  std::mt19937 alea(20240611);
  const std::string pieces[] = {"0",   "1",  "9", ",", ".",    "/", "-", "+",  " ",      "<", "=",
                                ">",   ";",  "x", "y", "a", "c", "²", "cos", "A", "B",    "(", ")", "[",  "]",      "*", "^",
                                "rac(", "pi", "=", ":", "SOMME(", "\xA0", "\x96", "PASDESOLUTION", "999999999999999"};
  const int genres[] = {3, 4, 5, 9, 11, 14, 16, 17, 18, 21, 33, 34, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
  const char* lettres[] = {"", "x", "xy", "abc"};
  // Builds a text of at most 78 characters. About one addition in four is a random byte from 1 to
  // 255, hence no null byte; the others are pieces likely to get deep into a reader.
  auto texte = [&] {
    std::string t;
    const std::size_t longueur = alea() % 79;
    while (t.size() < longueur) t += alea() % 4 == 0 ? std::string(1, char(1 + alea() % 255)) : pieces[alea() % std::size(pieces)];
    // The last piece can overshoot: 77 characters plus the fifteen nines make 92, cut back to 78.
    return t.substr(0, 78);
  };
  c.pointsConnus = "ABC";
  for (int essai = 0; essai < 4000; ++essai) {
    const int genre = genres[alea() % std::size(genres)];
    c.reponses[1].variable = lettres[alea() % std::size(lettres)];
    c.reponses[1].precision = alea() % 2 ? 0 : 0.5;
    // Runs from -1 to 5, so negative and zero expected values are tried as well.
    c.valeursAttendues[1] = int(alea() % 7) - 1;
    // The expected text is random too, which also exercises the handling of unreadable data. The
    // order in which the two texte() arguments are evaluated is unspecified, so either may be
    // drawn first.
    const auto r = JugerTexte(genre, texte(), texte());
    // Only the set of possible verdicts is checked, since the right one is unknown for random
    // text. ASSERT ends the test at the first bad try.
    ASSERT_TRUE(r.verdict == 1 || r.verdict == 3 || r.verdict == 6 || r.verdict == 9) << genre;
    ASSERT_LE(r.nbImages, 1) << genre;
  }
}

}  // namespace
