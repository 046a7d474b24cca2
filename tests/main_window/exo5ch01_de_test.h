// Le banc des exercices du chapitre 1 : ce qu'il relit des zones de l'énoncé
// et de la solution, par ligne, comme les mises en place les placent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "exercice_de_test.h"
#include "page_engine/nombres.h"

class ExerciceChapitre1 : public ExerciceDeTest {
 protected:
  // Ouvre la question q de l'exercice n et vérifie qu'elle est de sa série :
  // le nombre de questions et le titre « titre (q/questions) ».
  void OuvrirQuestionDeSerie(int n, int q, int questions, const std::string& titre) {
    OuvrirQuestion(n, q);
    EXPECT_EQ(c.nbQuestions, questions);
    EXPECT_EQ(Titre(), std::string(18, ' ') + titre + " (" + std::to_string(q) + "/" + std::to_string(questions) + ")");
  }
  // Ouvre la question q de l'exercice n et laisse passer son temps : elle
  // attend encore à duree - 1 secondes, et finit sans point à duree, temps
  // dépassé.
  void LaisserPasserLeTemps(int n, int q, int duree) {
    OuvrirQuestion(n, q);
    Battre(duree - 1);
    EXPECT_FALSE(Terminee());
    Battre(1);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
    EXPECT_EQ(Points(), 0);
  }
  // Le cadre de l'énoncé, en colonnes et en lignes.
  std::pair<double, double> Cadre() const {
    const Tzone* z = c.zoneTexteEnonce;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreCadre) return {o->largeur / 8, o->hauteur / 18};
    return {0, 0};
  }
  // Le texte écrit à la ligne donnée de l'énoncé (EcrireEnonce), ou de la
  // solution (EcrireSolution) ; "" sans texte à cette ligne.
  std::string LigneEnonce(double ligne) const { return TexteA(c.zoneTexteEnonce, (ligne - 0.5) * 18); }
  std::string LigneSolution(double ligne) const { return TexteA(c.zoneTexteSolution, ligne * 18); }
  // L'image de l'énoncé qui mène à la page donnée (la calculatrice).
  bool ImageVers(int page) const {
    const Tzone* z = c.zoneTexteEnonce;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreImageInterne && o->cible == page) return true;
    return false;
  }
  // Le texte sans ses blancs, le signe « $* » lu comme « * ».
  static std::string SansBlancs(std::string t) {
    std::erase(t, ' ');
    for (std::size_t i = t.find("$*"); i != std::string::npos; i = t.find("$*")) t.erase(i, 1);
    return t;
  }
  static bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
  }

 private:
  static std::string TexteA(const Tzone* z, double y) {
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreTexte && Egal(o->y, y)) return o->texte;
    return "";
  }
};
