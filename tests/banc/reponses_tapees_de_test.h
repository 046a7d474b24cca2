// Le banc des exercices à réponses tapées, né au chapitre 5 et repris par les
// chapitres 6, 7, 9, 12 et 13 : répondre à une question, jouer une série,
// relire cadres et tableaux.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/createurs.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"

class ExerciceCh05 : public ExerciceDeTest {
 protected:
  using Treponses = std::vector<std::string>;

  // Les cellules du tableau nommé, ligne après ligne, séparées par « \ » ;
  // vide sans ce tableau.
  static std::string Cellules(const Tzone* zone, const std::string& nom) {
    const Tobjet* o = Objet(zone, IndiceObjet(zone, nom));
    if (!o || !o->tableau) return "";
    std::string r;
    for (int l = 1; l <= o->tableau->nbLignes; ++l)
      for (int k = 1; k <= o->tableau->nbColonnes; ++k)
        r += (l > 1 || k > 1 ? "\\" : "") + o->tableau->cellules[l][k].texte.str();
    return r;
  }
  static bool Visible(const Tzone* zone, const std::string& nom) {
    const Tobjet* o = Objet(zone, IndiceObjet(zone, nom));
    return o && o->visible;
  }
  // Le cadre « Énoncé » de la question : hauteur en lignes, largeur en
  // colonnes, au centième ; (0, 0) sans cadre.
  std::pair<double, double> CadreEnonce() const {
    const Tzone* z = c.zoneTexteEnonce;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreCadre && o->style == styleCadreEnonce)
        return {std::round(o->hauteur / 18 * 100) / 100, std::round(o->largeur / 8 * 100) / 100};
    return {0, 0};
  }
  // Tape les réponses dans les champs 1, 2, 3 puis valide.
  void Repondre(const Treponses& reponses) {
    for (std::size_t k = 0; k < reponses.size(); ++k) Taper(int(k + 1), reponses[k]);
    Valider();
  }
  // Une réponse fausse (la question reste ouverte), « Modifier », puis la juste.
  void FauxPuisJuste(const Treponses& faux, const Treponses& juste) {
    Repondre(faux);
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    Modifier();
    Repondre(juste);
    EXPECT_EQ(Verdict(), resultatJuste);
  }
  // Joue toute la série de l'exercice n, chaque question juste du premier coup :
  // les points pleins, une solution écrite, et le score plein à la fin.
  void JouerSerieJuste(int n, const std::vector<Treponses>& questions) {
    JouerSerieJuste(n, int(questions.size()), [&](int q) { Repondre(questions[q - 1]); });
  }
  // La même, la réponse juste de la question q donnée par repondre(q).
  void JouerSerieJuste(int n, int nbQuestions, const std::function<void(int)>& repondre) {
    Ouvrir(n);
    int bareme = 0;
    for (int q = 1; q <= nbQuestions; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(n) + ", question " + std::to_string(q));
      ASSERT_EQ(c.question, q);
      ASSERT_EQ(c.nbQuestions, nbQuestions);
      repondre(q);
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), c.baremeQuestion);
      EXPECT_NE(TexteSolution(), "");
      bareme += c.baremeQuestion;
      if (q < nbQuestions) QuestionSuivante();
    }
    EXPECT_TRUE(f->BoutonSommaire->Visible());
    EXPECT_TRUE(Contient(LigneScore(), "Score: " + std::to_string(bareme) + " / " + std::to_string(bareme)));
  }
};
