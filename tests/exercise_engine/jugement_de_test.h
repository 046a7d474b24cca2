// Le jugement d'un champ sur la page des exercices de test : le verdict, les
// lignes écrites dans la solution et l'image de la réponse non comprise.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_engine/lecture_reponses.h"
#include "page_engine/objets.h"
#include "page_exercice_de_test.h"
#include "page_engine/zone.h"

struct JugementDeTest : ::testing::Test, TpageExerciceDeTest {
  struct Resultat {
    unsigned char verdict;
    std::vector<std::string> lignes;
    bool incorrecte;  // l'image de la réponse non comprise est montrée
    int nbImages;     // images de verdict montrées
  };
  // Juge le champ k (de nbChamps) de ce genre, tapé t, dans une solution vide ;
  // la valeur et le texte attendus sont posés avant.
  Resultat JugerChamp(int genre, const std::string& t, int k = 1, int nbChamps = 1) {
    ViderZone(c.zoneTexteSolution);
    c.ligneSolution = 2.5;
    c.nbReponses = static_cast<unsigned char>(nbChamps);
    c.typesReponses[k] = static_cast<unsigned char>(genre);
    c.reponsesSaisies[k] = t;
    unsigned char verdict = 0;
    VerifierChampReponse(c, k, verdict);
    Resultat r{verdict, {}, false, 0};
    for (int i = 1; i <= c.zoneTexteSolution->nbObjets; ++i) {
      const Tobjet* o = Objet(c.zoneTexteSolution, i);
      if (o->genre == genreTexte) r.lignes.push_back(o->texte);
      if (o->genre == genreImageInterne) ++r.nbImages;
      if (o->genre == genreImageInterne && o->image.donnees == c.ImageIncorrecte->Image().donnees)
        r.incorrecte = true;
    }
    return r;
  }
  // Un champ dont l'attendu est une valeur.
  Resultat Juger(int genre, double attendu, const std::string& t, int k = 1, int nbChamps = 1) {
    c.valeursAttendues[k] = attendu;
    return JugerChamp(genre, t, k, nbChamps);
  }
  // Un champ dont l'attendu est un texte.
  Resultat JugerTexte(int genre, const std::string& attendu, const std::string& t, int k = 1, int nbChamps = 1) {
    c.textesAttendus[k] = attendu;
    return JugerChamp(genre, t, k, nbChamps);
  }
};

// Un cas d'une table : l'attendu (un texte), le tapé, le verdict, les lignes.
struct CasTexte {
  std::string attendu, tape;
  unsigned char verdict;
  std::vector<std::string> lignes;
};

// Juge chaque cas dans le genre donné ; un refus (6) ou une forme à finir (9)
// montre une seule fois l'image de la réponse non comprise.
inline void VerifierCas(JugementDeTest& t, int genre, const std::vector<CasTexte>& cas) {
  for (const CasTexte& k : cas) {
    SCOPED_TRACE("genre " + std::to_string(genre) + " : " + k.attendu + " / " + k.tape);
    const auto r = t.JugerTexte(genre, k.attendu, k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.lignes, k.lignes);
    const bool refus = k.verdict == 6 || k.verdict == 9;
    EXPECT_EQ(r.incorrecte, refus);
    EXPECT_EQ(r.nbImages, refus ? 1 : 0);
  }
}
