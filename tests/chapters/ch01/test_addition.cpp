// Chapitre 1, revoir les acquis : addition et soustraction posées, durées,
// séries de calcul mental chronométrées.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "captures.h"
#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/horloge.h"
#include "page_engine/nombres.h"

namespace {

class Chapitre1Addition : public ExerciceChapitre1 {};

// ---------------------------------------------------------------- 3 et 4

struct TcasOperation {
  int exercice;
  std::vector<int> tirages;  // ce que rend Hasard (0 à n - 1), dans l'ordre des tirages
  const char* ligne3;
  double attendue;
  int sousGenre;
  const char* posee;
};

// Les tirages extrêmes : chaque terme garde ses décimales (la dernière jamais
// nulle) ; la soustraction pose ses termes sans blancs, et sa différence ne
// descend pas sous 99,11.
TEST_F(Chapitre1Addition, OperationsPoseesSurLesTiragesExtremes) {
  const TcasOperation cas[] = {
      {3, {0, 0, 0, 0, 0, 0}, "0,01 + 0,1 + 0,01", 0.12, operationAddition, "0,01+0,1+0,01"},
      {3, {9999, 8, 999, 8, 999, 8}, "999,99 + 999,9 + 99,99", 2099.88, operationAddition, "999,99+999,9+99,99"},
      {3, {1234, 4, 720, 8, 0, 1}, "123,45 + 720,9 + 0,02", 844.37, operationAddition, "123,45+720,9+0,02"},
      {4, {0, 0, 0, 8, 8}, "100,1 - 0,99", 99.11, operationSoustraction, "100,1-0,99"},
      {4, {299, 499, 8, 0, 0}, "898,9 - 299,11", 599.79, operationSoustraction, "898,9-299,11"},
  };
  for (const TcasOperation& k : cas) {
    SCOPED_TRACE(k.ligne3);
    OuvrirAvec(k.exercice, 1, k.tirages);
    EXPECT_EQ(TexteEnonce(), "Réponse :\n" + remarque + "Poser et effectuer l'opération :\n" + k.ligne3 + "\n");
    EXPECT_EQ(Cadre(), std::make_pair(25.0, 3.5));
    EXPECT_EQ(Titre(), blancsTitre + (k.exercice == 3 ? "Addition à poser" : "Soustraction à poser"));
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    EXPECT_NEAR(c.valeursAttendues[1], k.attendue, 1e-9);
    EXPECT_FALSE(f->BoutonRevoirCours->Visible());

    Taper(1, ReelEnTexteVirgule(k.attendue));
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    const Tobjet* o = Operation();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->sousGenre, k.sousGenre);
    EXPECT_EQ(o->texte1.str(), k.posee);
    EXPECT_EQ(o->x / 8 - c.zoneTexteSolution->marge, 20);
    EXPECT_EQ(o->y / 18, 1);
    // La solution ne tient que l'opération (et l'image du verdict).
    EXPECT_EQ(TexteSolution(), "");
    AttendreDelai();
  }
}

// Une réponse fausse coûte deux points au second essai ; l'opération posée
// de la solution se voit, avec ses retenues, et la page est capturée.
TEST_F(Chapitre1Addition, AdditionFaussepuisJusteEtSaSolutionPosee) {
  Ouvrir(3, {1234, 4, 720, 8, 0, 1});
  Taper(1, "844,27");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "La réponse est fausse.\n");
  Modifier();
  Taper(1, "844.37");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);

  const Timage image = CapturerControle(*f->ZoneTexteSolution);
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_3_addition_posee");
  // Dans la bande de l'opération (colonne 20 et plus, lignes 1 à 6) : des
  // chiffres noirs et les retenues rouges de la première rangée.
  int noirs = 0, rouges = 0;
  for (int y = 18; y < 18 * 7; ++y)
    for (int x = 160; x < 400; ++x) {
      const TCouleur p = image.Pixel(x, y);
      const int r = RougeDe(p), g = VertDe(p), b = BleuDe(p);
      if (r < 80 && g < 80 && b < 80) ++noirs;
      if (r > 180 && g < 90 && b < 90) ++rouges;
    }
  EXPECT_GT(noirs, 200);
  EXPECT_GT(rouges, 10);
}

// ---------------------------------------------------------------- 5

struct TcasDuree {
  std::pair<double, double> cadre;
  const char* enonce;
  const char* juste;
  double attendue;
  const char* solution25;
  const char* solution4;
};

TEST_F(Chapitre1Addition, DureesTroisQuestions) {
  const TcasDuree cas[] = {
      {{33, 4.5},
       "Une émission de télévision commence à\n20 h 55 et se termine à 22 h 15.\nCalculer sa durée.\n",
       "1 h 20 min", 4800, "5 min + 1 h + 15 min = 1 h 20 min", "L'émission dure 1 h 20 min."},
      {{31.5, 5.5},
       "   Après prolongations et tirs aux buts,\nun match de football a duré 2 h 31 min.\n"
       "Il a commencé à 20 h 45.\nA quelle heure s'est$-il terminé ?\n",
       "23 h 16", 83760, "20 h 45 min + 2 h 31 min = 22 h + 76 min = 23 h 16 min",
       "Le match s'est terminé à 23 h 16."},
      {{34, 5.5},
       "Jean$-Pierre doit arriver à Nantes à 9 h 20.\nLe trajet depuis Toulouse dure 5 h 45 min.\n"
       "A quelle heure, au plus tard, doit$-il partir\nde Toulouse ?\n",
       "3h35min", 12900, "Pour soustraire 5 h 45 min, on peut soustraire 6 h et rajouter 15 min :",
       "Jean$-Pierre doit partir au plus tard de Toulouse à 3 h 35."},
  };
  Ouvrir(5);
  for (int q = 1; q <= 3; ++q) {
    const TcasDuree& k = cas[q - 1];
    SCOPED_TRACE("question " + std::to_string(q));
    EXPECT_EQ(Titre(), blancsTitre + "Calculs avec des durées (" + std::to_string(q) + "/3)");
    EXPECT_EQ(TexteEnonce(), std::string("Réponse :\n") + k.enonce);
    EXPECT_EQ(Cadre(), k.cadre);
    EXPECT_EQ(c.typesReponses[1], typeReponseDuree);
    EXPECT_EQ(c.valeursAttendues[1], k.attendue);
    if (q == 1) {
      // Une durée fausse au premier essai : le second rapporte 0 sur 2.
      Taper(1, "1 h 30 min");
      Entree();
      EXPECT_EQ(Verdict(), resultatFaux);
      Modifier();
    }
    Taper(1, k.juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), q == 1 ? 0 : 2);
    EXPECT_EQ(LigneSolution(2.5), k.solution25);
    EXPECT_EQ(LigneSolution(4), k.solution4);
    if (q < 3) QuestionSuivante();
  }
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

// ---------------------------------------------------------------- 6 à 9

// La valeur d'une somme ou d'une différence écrite « 9,6 + 7,4 - 1 ».
double Evaluer(const std::string& expression) {
  double total = 0, signe = 1;
  std::size_t debut = 0;
  while (debut <= expression.size()) {
    std::size_t fin = expression.find(" ", debut);
    if (fin == std::string::npos) fin = expression.size();
    const std::string mot = expression.substr(debut, fin - debut);
    if (mot == "+") signe = 1;
    else if (mot == "-") signe = -1;
    else if (!mot.empty()) total += signe * TexteEnReel(mot);
    debut = fin + 1;
  }
  return total;
}

// La question 10 : la durée de h1 h m1 à h2 h m2, en passant minuit au besoin.
double DureeEntre(const std::string& texte) {
  int h1, m1, h2, m2;
  if (std::sscanf(texte.c_str(), " %d h %d et %d h %d", &h1, &m1, &h2, &m2) != 4) return -1;
  const int d = (h2 * 60 + m2) - (h1 * 60 + m1);
  return 60.0 * (d < 0 ? d + 24 * 60 : d);
}

// Sur les quarante questions, ce que l'énoncé demande est ce qu'on attend et
// ce que la solution conclut ; consigne, cadre, temps et genre par question.
TEST_F(Chapitre1Addition, CalculMentalLesQuaranteQuestions) {
  for (int ex = 6; ex <= 9; ++ex)
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      OuvrirQuestion(ex, q);
      EXPECT_EQ(Titre(), blancsTitre + "Addition, soustraction, calcul mental, série " + std::to_string(ex - 5) +
                             " (" + std::to_string(q) + "/10)");
      const char* consigne = q <= 7 ? "Calculer mentalement :" : q <= 9 ? "Trouver le nombre x inconnu :"
                                                                        : "Calculer la durée entre :";
      const std::string enonce = TexteEnonce();
      const std::string prefixe = std::string("Réponse :\n") + consigne + "\n  ";
      const std::string suffixe = "\nRépondre à la question, puis appuyer sur la touche Entrée.\n";
      ASSERT_EQ(enonce.substr(0, prefixe.size()), prefixe);
      ASSERT_EQ(enonce.substr(enonce.size() - suffixe.size()), suffixe);
      const std::string question = enonce.substr(prefixe.size(), enonce.size() - prefixe.size() - suffixe.size());
      EXPECT_EQ(Cadre(), std::make_pair(q <= 7 ? 20.0 : q <= 9 ? 25.0 : 21.0, 4.5));
      EXPECT_EQ(c.dureeChrono, q <= 7 ? 20 : q <= 9 ? 25 : 30);
      EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
      EXPECT_EQ(c.typesReponses[1], q == 10 ? typeReponseDuree : typeReponseDecimal);
      const double attendue = c.valeursAttendues[1];
      const std::string& solution = c.texteSolution;
      if (q <= 7) {
        EXPECT_NEAR(Evaluer(question), attendue, 1e-9);
        EXPECT_EQ(solution.substr(0, question.size()), question);
        const std::string fin = " = " + ReelEnTexteVirgule(attendue) + ".";
        EXPECT_EQ(solution.substr(solution.size() - fin.size()), fin);
      } else if (q <= 9) {
        // « a + x = b » ou « a - x = b ».
        const std::size_t x = question.find(" x = ");
        ASSERT_NE(x, std::string::npos);
        const double a = TexteEnReel(question.substr(0, x - 2)), b = TexteEnReel(question.substr(x + 5));
        EXPECT_NEAR(q == 8 ? b - a : a - b, attendue, 1e-9);
        EXPECT_TRUE(Contient(solution, " = " + ReelEnTexteVirgule(attendue) + "      Vérification :  "));
      } else {
        EXPECT_EQ(DureeEntre(question), attendue);
        EXPECT_EQ(solution.substr(0, 13), "La durée est ");
      }
      // Aucun point décimal dans une phrase : la virgule partout.
      const auto chiffre = [](char ch) { return ch >= '0' && ch <= '9'; };
      for (std::size_t i = 1; i + 1 < solution.size(); ++i)
        EXPECT_FALSE(solution[i] == '.' && chiffre(solution[i - 1]) && chiffre(solution[i + 1])) << solution;
    }
}

// Le compte à rebours : 20 secondes, puis la question finit sans point.
TEST_F(Chapitre1Addition, CalculMentalTempsDepasse) {
  for (auto [q, duree] : {std::pair{1, 20}, {8, 25}, {10, 30}}) {
    SCOPED_TRACE("question " + std::to_string(q));
    LaisserPasserLeTemps(6, q, duree);
    EXPECT_TRUE(Contient(TexteSolution(), c.texteSolution));
  }
}

// Une réponse fausse finit la question ; le conseil ne vient qu'aux questions
// de 20 secondes (1 à 7).
TEST_F(Chapitre1Addition, CalculMentalConseilApresUneReponseFausse) {
  for (int q = 1; q <= 10; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    OuvrirQuestion(7, q);
    Taper(1, q == 10 ? "1 h" : "1000");
    Entree();
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(ImageVerdict(), f->ImageFausse);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Contient(TexteSolution(), conseil), q <= 7);
    EXPECT_TRUE(Contient(TexteSolution(), c.texteSolution));
  }
}

// La question 10 lit des durées : heures et minutes comprises, minutes
// implicites aussi ; un nombre seul n'est pas une durée.
TEST_F(Chapitre1Addition, CalculMentalQuestionDixEnDurees) {
  const std::pair<const char*, unsigned char> cas[] = {
      {"1 h 56 min", resultatJuste}, {"1h56", resultatJuste}, {"116 min", resultatIncompris},
      {"6960", resultatIncompris},   {"1 h 55", resultatFaux}};
  for (auto [tape, verdict] : cas) {
    SCOPED_TRACE(tape);
    OuvrirQuestion(6, 10);
    Taper(1, tape);
    Entree();
    EXPECT_EQ(Verdict(), verdict);
    EXPECT_EQ(Points(), verdict == resultatJuste ? 1 : 0);
    EXPECT_EQ(ImageVerdict(), verdict == resultatJuste     ? f->ImageExacte
                              : verdict == resultatIncompris ? f->ImageCMincorrect
                                                              : f->ImageFausse);
  }
}

}  // namespace
