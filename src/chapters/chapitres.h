// Les modules des chapitres : ce qu'ils partagent. Chaque chapitre tient la
// liste de ses groupes d'exercices (un fichier par groupe) ; ses dispatcheurs
// y cherchent la ligne de l'exercice courant (donneesCommunes->exercice) et
// appellent ses routines, qui prennent l'enregistrement partagé.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "exercise_engine/donnees_communes.h"

using TroutineExercice = void (*)(TdonneesCommunes&);

// Une ligne de la table d'un chapitre : les exercices premier à dernier
// partagent ces routines (une routine commune relit exercice elle-même).
// Sans vérification : VerifierQuestionParDefaut ; sans solution :
// AfficherTexteSolution ; sans remise en état : rien.
struct TexerciceChapitre {
  int premier = 0;
  int dernier = 0;
  TroutineExercice enonce = nullptr;
  TroutineExercice valider = nullptr;
  TroutineExercice solution = nullptr;
  TroutineExercice reessayer = nullptr;
};

// Les lignes d'un fichier d'exercices.
using TgroupeExercices = std::span<const TexerciceChapitre>;
// Les groupes d'un chapitre.
using TgroupesChapitre = std::vector<TgroupeExercices>;

// La première ligne qui couvre l'exercice ; nullptr sinon.
const TexerciceChapitre* LigneExercice(const TgroupesChapitre& groupes, int exercice);

// Ce que font les dispatcheurs d'un chapitre pour l'exercice courant.
// Mise en place : la routine de l'exercice ; rien pour un autre numéro.
void DistribuerEnonce(const TgroupesChapitre& groupes);
// Vérification : la sienne, sinon VerifierQuestionParDefaut ; rien pour l'exercice 0.
void DistribuerValidation(const TgroupesChapitre& groupes);
// Solution : la sienne, sinon AfficherTexteSolution.
void DistribuerSolution(const TgroupesChapitre& groupes);
// Avant « Modifier » : sa remise en état de la figure, sinon rien.
void DistribuerReessai(const TgroupesChapitre& groupes);

// Donne au moteur des exercices les dispatcheurs des treize chapitres.
void InscrireChapitres();

// Ce que fait la vérification propre d'un chapitre quand la réponse est juste :
// barème moins les essais de plus (le moteur ramène un total négatif à 0),
// question terminée, verdict juste et son image. Elle ne compte jamais d'essai.
void AccepterReponse(TdonneesCommunes& communes);

// Une condition d'une vérification de construction et la ou les lignes
// qu'elle écrit quand elle est fausse (nullptr : aucune).
struct TconditionConstruction {
  bool vraie = false;
  const char* ligne = nullptr;
  const char* ligne2 = nullptr;
};
// Le jugement par conditions : leurs valeurs dans les drapeaux 1, 2, ... de
// la figure de l'énoncé ; toutes vraies, rend vrai sans rien écrire (la suite
// de la vérification décide) ; sinon les lignes de chaque condition fausse,
// dans l'ordre, et le verdict faux.
bool JugerConditions(TdonneesCommunes& communes, std::initializer_list<TconditionConstruction> conditions);
// Le même jugement, la réponse acceptée quand toutes sont vraies.
bool VerifierConditions(TdonneesCommunes& communes, std::initializer_list<TconditionConstruction> conditions);

// Le rang (0 à n - 1) des données de la question courante, dans une série de
// n questions ; un numéro hors de la série se lit comme la borne la plus proche.
int RangQuestion(const TdonneesCommunes& c, int n);

// Les cases « Oui » (1) et « Non » (2) d'une question à choix unique, sur une
// ligne sous l'énoncé.
void PoserCasesOuiNon(TdonneesCommunes& c);

// Un seul champ, « Réponse : », du genre donné.
void UnChampReponse(TdonneesCommunes& c, unsigned char genre);

// La ligne k (1 à N) d'une table de N lignes ; un numéro hors de la table prend
// la ligne la plus proche, pour qu'aucun appel (solution demandée hors série,
// numéro dérangé) ne lise hors des bornes.
template <class T, std::size_t N>
const T& LigneDeTable(const T (&table)[N], int k) {
  return table[k < 1 ? 0 : (std::size_t(k) > N ? N - 1 : std::size_t(k) - 1)];
}

// Une ligne de texte balisé et le numéro de ligne où elle s'écrit ; une suite
// de lignes finit à la première sans texte.
struct TligneBalisee {
  double ligne = 0;
  const char* texte = nullptr;
};
// Les lignes de l'énoncé (EcrireEnonce) ou de la solution (EcrireSolution) ;
// la seconde rend le numéro de la dernière ligne écrite (0 sans ligne).
void EcrireLignesBaliseesEnonce(TdonneesCommunes& c, std::span<const TligneBalisee> lignes);
double EcrireLignesBaliseesSolution(TdonneesCommunes& c, std::span<const TligneBalisee> lignes);

// Titre, nombre de questions, points par question et page de cours (0 : pas
// de bouton « Revoir le cours ») de l'exercice.
void DefinirExercice(TdonneesCommunes& c, const std::string& titre, int nbQuestions, int bareme, int cours = 0);

// Une ligne de texte balisé et sa ligne d'écriture.
struct TligneTexte {
  double ligne;
  std::string texte;
};

// Les lignes de l'énoncé (EcrireEnonce) ou de la solution (EcrireSolution).
void EcrireLignesEnonce(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes);
void EcrireLignesSolution(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes);

// La figure de l'énoncé en quadrillage sans axes, l'échelle divisée par
// reduction (la vue s'élargit d'autant) ; rapport : largeur sur hauteur.
void PlacerQuadrillageSansAxes(TdonneesCommunes& c, double reduction, double rapport = 1);

// Un point noir caché en (x, y) : il ne porte qu'une construction.
void AjouterPointCache(Tzone* z, const std::string& nom, double x, double y);

// n champs de réponse standard (1 à 3), étiquetés « Réponse : » seul, sinon
// « Réponse a : », « Réponse b : », « Réponse c : », tous du même genre.
void DefinirChamps(TdonneesCommunes& c, int n, unsigned char genre);
