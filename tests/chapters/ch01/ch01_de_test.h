// Le banc des exercices du chapitre 1 : ouvrir une question sur des tirages
// dictés ; relire des zones de l'énoncé et de la solution le cadre, les
// opérations posées et les lignes, comme les mises en place les placent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/vie_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "platform/application.h"

// La remarque sur le hasard ; le conseil après une réponse fausse en calcul
// mental.
inline const std::string remarque =
    "Remarque : les données sont choisies au hasard :\nelles changent à chaque fois qu'on fait l'exercice.\n";

inline const std::string conseil = "Refaire en cas de difficultés les exercices précédant le calcul mental.";

// La valeur d'un calcul écrit comme l'énoncé (« (1,8 + 3,2) : 2 », « 1 000 »),
// de gauche à droite, produits et quotients d'abord : l'analyseur des
// réponses refuse « a / b * c », que ces énoncés écrivent. Un caractère
// inattendu est une faute de l'essai.
class Tcalcul {
 public:
  static double Valeur(const std::string& calcul) {
    Tcalcul k;
    for (char ch : calcul)
      if (ch != ' ') k.t_ += ch;
    const double v = k.Somme();
    EXPECT_EQ(k.i_, k.t_.size()) << calcul;
    return v;
  }

 private:
  std::string t_;
  std::size_t i_ = 0;
  char Vu() const { return i_ < t_.size() ? t_[i_] : '\0'; }
  double Somme() {
    double v = Produit();
    for (char op = Vu(); op == '+' || op == '-'; op = Vu()) {
      ++i_;
      v = op == '+' ? v + Produit() : v - Produit();
    }
    return v;
  }
  double Produit() {
    double v = Facteur();
    for (char op = Vu(); op == '*' || op == '/' || op == ':'; op = Vu()) {
      ++i_;
      v = op == '*' ? v * Facteur() : v / Facteur();
    }
    return v;
  }
  double Facteur() {
    if (Vu() == '(') {
      ++i_;
      const double v = Somme();
      if (Vu() == ')') ++i_;
      return v;
    }
    const std::size_t debut = i_;
    while ((Vu() >= '0' && Vu() <= '9') || Vu() == ',' || Vu() == '.') ++i_;
    EXPECT_GT(i_, debut) << t_;
    return TexteEnReel(t_.substr(debut, i_ - debut));
  }
};
inline double Valeur(const std::string& calcul) { return Tcalcul::Valeur(calcul); }

class ExerciceChapitre1 : public ExerciceDeTest {
 protected:
  // Ouvre la question q de l'exercice n et vérifie qu'elle est de sa série :
  // le nombre de questions et le titre « titre (q/questions) ».
  void OuvrirQuestionDeSerie(int n, int q, int questions, const std::string& titre) {
    OuvrirQuestion(n, q);
    EXPECT_EQ(c.nbQuestions, questions);
    EXPECT_EQ(Titre(), blancsTitre + titre + " (" + std::to_string(q) + "/" + std::to_string(questions) + ")");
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
  // Ouvre l'exercice à la question donnée (les précédentes sautées, comme
  // OuvrirQuestion), les tirages dictés tous consommés par cette question.
  void OuvrirAvec(int n, int q, const std::vector<int>& tirages) {
    if (q > 1) Ouvrir(n);
    ImposerTirages({});
    for (int t : tirages) ImposerTirage(t);
    if (q > 1) {
      c.question = q - 1;
      c.memeQuestion = false;
      c.repriseFaite = true;
      NouvelleQuestion(1);
    } else {
      services.reponseOuiNon = true;
      OuvrirExercice(n);
    }
    Tapplication::TraiterMessages();
    EXPECT_EQ(TiragesImposesRestants(), 0);
  }
  // Les opérations posées de la zone de la solution, dans l'ordre.
  std::vector<const Tobjet*> Operations() const {
    std::vector<const Tobjet*> r;
    const Tzone* z = c.zoneTexteSolution;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreOperation) r.push_back(o);
    return r;
  }
  const Tobjet* Operation() const {
    const std::vector<const Tobjet*> o = Operations();
    return o.empty() ? nullptr : o.front();
  }
  // La colonne et la ligne où une opération est posée.
  std::pair<double, double> Place(const Tobjet* o) const {
    return {o->x / 8 - c.zoneTexteSolution->marge, o->y / 18};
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

 private:
  static std::string TexteA(const Tzone* z, double y) {
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreTexte && Egal(o->y, y)) return o->texte;
    return "";
  }
};
