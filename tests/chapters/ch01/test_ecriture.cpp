// Chapitre 1, conventions d'écriture : traits de fraction, signe x, carrés et
// cubes, calculatrice, expressions en français, nature d'une expression
// (cases), variable à remplacer.
#include <gtest/gtest.h>

#include <string>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

class Chapitre1Ecriture : public ExerciceChapitre1 {};

// ---------------------------------------------------------------- 43 à 46

// L'expression à la ligne 4, sous le cadre de cinq lignes ; la calculatrice
// de 46 seulement ; le cours des conventions d'écriture à revoir.
TEST_F(Chapitre1Ecriture, CalculsLExpressionSousLeCadreEtLaCalculatrice) {
  struct Tcas {
    int exercice;
    double largeur;
    const char* consigne;
    const char* titre;
    const char* expression;
  };
  const Tcas cas[] = {
      {43, 26, "Calculer à la main le nombre A.", "Parenthèses et écritures fractionnaires", "A = $F   12;12 - 2;"},
      {44, 26, "Calculer à la main le nombre A.", "Signe x non écrit", "A = 7 + 3 (7 - 3)"},
      {45, 26, "Calculer à la main le nombre A.", "Carré, cube", "A = 7$02$1"},
      {46, 34, "Calculer à la calculatrice le nombre A.", "Calculs enchaînés  à la calculatrice",
       "A = $F   2,8;5,65 - 4,4;"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE("exercice " + std::to_string(k.exercice));
    Ouvrir(k.exercice);
    EXPECT_EQ(Cadre(), std::make_pair(k.largeur, 5.0));
    EXPECT_EQ(LigneEnonce(2), k.consigne);
    EXPECT_EQ(LigneEnonce(4), k.expression);
    EXPECT_EQ(LigneEnonce(3.5), "");
    EXPECT_EQ(Titre(), std::string(18, ' ') + k.titre + " (1/6)");
    EXPECT_EQ(ImageVers(pageCalculatrice), k.exercice == 46);
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    EXPECT_EQ(c.baremeQuestion, 1);
    RevoirCours();
    EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
    EXPECT_EQ(c.numeroPageCours, 1004);
  }
}

// Sur les vingt-quatre questions, la solution conclut sur la réponse rangée :
// « A = réponse » (43, 44), « ... = réponse » au blanc des milliers près (45),
// « Résultat : réponse » (46), et la réponse tapée est juste.
TEST_F(Chapitre1Ecriture, CalculsChaqueSolutionConclutSurLaReponseAttendue) {
  for (int ex = 43; ex <= 46; ++ex)
    for (int q = 1; q <= 6; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      OuvrirQuestion(ex, q);
      const std::string reponse = c.textesAttendus[1].str();
      EXPECT_EQ(c.valeursAttendues[1], TexteEnReel(reponse));
      Taper(1, reponse);
      Entree();
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 1);
      if (ex == 46) {
        EXPECT_EQ(LigneSolution(2.5), "Suite des touches à appuyer sur la calculatrice (avant $g=$N ou $gEXE$N) :");
        EXPECT_EQ(LigneSolution(3.5).substr(0, 2), "$g");
        EXPECT_EQ(LigneSolution(4.5), "Résultat : " + reponse);
      } else if (ex == 45) {
        const std::string ligne = SansBlancs(LigneSolution(2.5));
        EXPECT_EQ(ligne.substr(ligne.rfind('=') + 1), reponse);
        EXPECT_EQ(LigneSolution(3.5), "");
      } else {
        // La dernière ligne écrite, une ligne sous les autres.
        double derniere = 2.5;
        while (LigneSolution(derniere + 1) != "") derniere += 1;
        EXPECT_GE(derniere, 4.5);
        EXPECT_EQ(LigneSolution(derniere), "A = " + reponse);
      }
    }
}

// 46, question 6 : « Résultat : 5,396 » ; 45, question 5 : 90000 attendu,
// « 90 000 » écrit dans la solution.
TEST_F(Chapitre1Ecriture, CalculsLesReponsesQueLaSolutionRepete) {
  OuvrirQuestion(46, 6);
  EXPECT_EQ(LigneEnonce(4), "A = $F  17 - 3,51;5 (2,2 - 1,7);");
  Taper(1, "5.396");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(LigneSolution(3.5), "$g( 1 7 - 3 . 5 1 ) / ( 5 ( 2 . 2 - 1 . 7 ) )");
  EXPECT_EQ(LigneSolution(4.5), "Résultat : 5,396");

  OuvrirQuestion(45, 5);
  EXPECT_EQ(c.valeursAttendues[1], 90000);
  Taper(1, "9000");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "90000");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(LigneSolution(2.5), "A = 300 * 300 = 90 000");
}

// ---------------------------------------------------------------- 48, 49, 51

// Chaque question : la solution préparée, montrée par défaut, finit sur la
// valeur attendue ; la série a son nombre de questions.
TEST_F(Chapitre1Ecriture, EnFrancaisEtVariableLaSolutionPrepareeFinitSurLAttendue) {
  struct Tcas {
    int exercice, questions;
    const char* titre;
  };
  const Tcas cas[] = {{48, 4, "Expression en français avec 2 opérations"},
                      {49, 4, "Expression en français avec 3 opérations"},
                      {51, 8, "Calculs avec variable à remplacer"}};
  for (const Tcas& k : cas)
    for (int q = 1; q <= k.questions; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(k.exercice) + ", question " + std::to_string(q));
      OuvrirQuestionDeSerie(k.exercice, q, k.questions, k.titre);
      EXPECT_EQ(Cadre().second, k.exercice == 51 ? 4.5 : 3.5);
      const std::string fin = " = " + ReelEnTexteVirgule(c.valeursAttendues[1]);
      ASSERT_GT(c.texteSolution.size(), fin.size());
      EXPECT_EQ(c.texteSolution.substr(c.texteSolution.size() - fin.size()), fin);
      Taper(1, ReelEnTexteVirgule(c.valeursAttendues[1] + 1));
      Entree();
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_FALSE(Terminee());
      Modifier();
      Taper(1, ReelEnTexteVirgule(c.valeursAttendues[1]));
      Entree();
      EXPECT_EQ(Points(), 0);
      EXPECT_EQ(LigneSolution(3), c.texteSolution);
    }
}

// ---------------------------------------------------------------- 50 : nature d'une expression

// Quatre cases, aucun champ ni « Valider » ; un clic juge aussitôt : la bonne
// case rapporte le point, une autre finit la question sans point ; la
// solution montre l'explication préparée.
TEST_F(Chapitre1Ecriture, NatureUnClicSurUneCaseJugeAussitot) {
  const char* legendes[4] = {"une somme", "une différence", "un produit", "un quotient"};
  const int justes[5] = {2, 1, 3, 3, 4};
  for (int q = 1; q <= 5; ++q)
    for (bool juste : {true, false}) {
      SCOPED_TRACE("question " + std::to_string(q) + (juste ? ", juste" : ", fausse"));
      OuvrirQuestion(50, q);
      EXPECT_EQ(c.nbReponses, 0);
      EXPECT_FALSE(Champ(1)->Visible());
      EXPECT_FALSE(f->BoutonValider->Visible());
      EXPECT_EQ(c.nbCases, 4);
      for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(c.cases[i].visible);
        EXPECT_EQ(c.etiquettesCases[c.cases[i].etiquette].texte.str(), legendes[i - 1]);
      }
      EXPECT_EQ(c.caseJuste, justes[q - 1]);
      EXPECT_EQ(LigneEnonce(4), "L'expression A ci$-dessus est ...");
      EXPECT_EQ(LigneEnonce(2.5).substr(0, 4), "A = ");
      CliquerCase(juste ? c.caseJuste : 1 + c.caseJuste % 4);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
      EXPECT_EQ(Points(), juste ? 1 : 0);
      EXPECT_EQ(ImageVerdict(), juste ? f->ImageExacte : f->ImageFausse);
      EXPECT_EQ(LigneSolution(3), c.texteSolution);
      EXPECT_EQ(c.texteSolution.substr(0, 5), "A est");
    }
}

// Les cases tiennent sous le cadre : quatre rangées de 30 pixels, 300 de large.
TEST_F(Chapitre1Ecriture, NatureLesCasesSousLeCadre) {
  Ouvrir(50);
  const Tobjet* cadre = nullptr;
  for (int i = 1; i <= c.zoneTexteEnonce->nbObjets; ++i)
    if (Objet(c.zoneTexteEnonce, i)->genre == genreCadre) cadre = Objet(c.zoneTexteEnonce, i);
  ASSERT_NE(cadre, nullptr);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(c.cases[i].bas - c.cases[i].haut, 30);
    EXPECT_GT(c.cases[i].haut, cadre->y + cadre->hauteur);
    if (i > 1) {
      EXPECT_GT(c.cases[i].haut, c.cases[i - 1].bas);
    }
  }
  EXPECT_EQ(c.cases[1].droite - c.cases[1].gauche, 300 - 2 * c.ecartCases);
}

}  // namespace
