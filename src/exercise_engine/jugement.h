// Le contexte du jugement d'un champ, que partagent les lecteurs de réponses :
// le champ, son libellé dans les messages, son verdict et la façon de refuser.
#pragma once

#include <initializer_list>
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/lecture_reponses.h"

// Le message des données d'un exercice qui ne se lisent pas.
inline const std::string messageAttenduIncorrect = "Expression prof incorrecte !!!";

// La tolérance d'un champ : sa précision, 1e-9 quand elle vaut 0.
inline double ToleranceChamp(const TchampReponse& champ) { return champ.precision == 0 ? 1e-9 : champ.precision; }

struct Tjugement {
  TdonneesCommunes& c;
  int k;
  unsigned char& resultat;
  std::string L;
  bool calme;  // question chronométrée : les refus « calmes » ne disent rien
  bool incorrecteMontree = false;

  Tjugement(TdonneesCommunes& communes, int champ, unsigned char& verdict)
      : c(communes),
        k(champ),
        resultat(verdict),
        L(LibelleReponse(communes, champ)),
        calme(communes.modeReponse == modeReponseCalculMental) {}

  // AfficherIncorrecte (une fois par jugement : une seconde explication ne
  // rejoue pas le son), les lignes, et le verdict ; rien qu'un verdict pour un
  // refus calme d'une question chronométrée.
  void Refuser(unsigned char verdict, std::initializer_list<std::string> lignes, bool refusCalme = false) {
    resultat = verdict;
    if (refusCalme && calme) return;
    if (!incorrecteMontree) AfficherIncorrecte(c);
    incorrecteMontree = true;
    for (const std::string& ligne : lignes) AjouterLigneSolution(c, ligne);
  }
  void Ecrire(const std::string& ligne) { AjouterLigneSolution(c, ligne); }
  double Tolerance() const { return ToleranceChamp(c.reponses[k]); }
  // Ce que l'élève a tapé, les espaces et tirets de Windows-1252 repliés.
  std::string Tape() const {
    std::string t = c.reponsesSaisies[k];
    ReplierSaisie(t);
    return t;
  }
};
