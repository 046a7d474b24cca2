// Les noms de points, de droites, de segments, de demi-droites et d'angles.
// Un nom de point est une lettre majuscule de pointsConnus.
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/jugement.h"
#include "exercise_engine/lecteurs_reponses.h"
#include "page_engine/textes.h"

namespace {

// La notation d'une droite, d'une demi-droite, d'un segment : son premier et
// son dernier caractère, et ce qu'on dit quand l'un manque.
struct Tnotation {
  int genre;
  char debut, fin;
  const char* sansDebut;
  const char* sansFin;
};
const Tnotation notations[] = {
    {typeReponseDroite, '(', ')', "Ecrire le nom de la droite entre parenthèses.",
     "Ecrire le nom de la droite entre parenthèses."},
    {typeReponseDemiDroite, '[', ')', "Commencer le nom de la demi-droite par \"[\".",
     "Finir le nom de la demi-droite par \")\"."},
    {typeReponseSegment, '[', ']', "Ecrire le nom du segment entre crochets.",
     "Ecrire le nom du segment entre crochets."},
};

// Le nombre de points demandé (0 : autant qu'on veut), s'ils doivent être
// distincts, et ce qu'on dit sinon.
struct Tcompte {
  int genre;
  int nombre;
  bool distincts;
  const char* message;
};
const Tcompte comptes[] = {
    {typeReponseDroite, 2, true, "Proposer deux points distincts."},
    {typeReponseDemiDroite, 2, true, "Proposer deux points distincts."},
    {typeReponseDeuxPoints, 2, true, "Proposer deux points distincts."},
    {typeReponseSegment, 2, true, "Proposer deux points distincts."},
    {typeReponseCouplePoints, 2, false, "Proposer deux points."},
    {typeReponseNomAngle, 3, true, "Proposer trois points distincts."},
    {typeReponseTroisPoints, 3, true, "Proposer trois points distincts."},
    {typeReponsePoint, 1, true, "Proposer le nom d'un point unique."},
    {typeReponseQuatrePoints, 4, false, "Elle devrait se composer de quatre noms de points."},
    {typeReponsePointsDistincts, 0, true, "Elle devrait se composer de points distincts."},
};

bool Contient(const std::string& texte, char ch) { return texte.find(ch) != std::string::npos; }

bool SansDoublon(const std::string& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (texte.find(texte[i], i + 1) != std::string::npos) return false;
  return true;
}

// Les deux lettres sont de part et d'autre du « ; » de l'attendu d'un angle
// (chacune à sa première place).
bool CotesOpposes(const std::string& attendu, char a, char b) {
  const std::size_t pointVirgule = attendu.find(';');
  if (pointVirgule == std::string::npos) return false;
  const bool avantA = attendu.find(a) < pointVirgule, avantB = attendu.find(b) < pointVirgule;
  return avantA != avantB;
}

// Le nom tapé, déjà lu, comparé à l'attendu.
bool NomJuste(int genre, const std::string& t, const std::string& attendu) {
  for (char ch : t)
    if (!Contient(attendu, ch)) return false;
  switch (genre) {
    case typeReponsePointsDistincts:
      for (char ch : attendu)
        if (ch >= 'A' && ch <= 'Z' && !Contient(t, ch)) return false;
      return true;
    case typeReponseNomAngle:
      return !attendu.empty() && attendu[0] == t[1] && CotesOpposes(attendu, t[0], t[2]);
    case typeReponseDemiDroite:
      return !attendu.empty() && t[0] == attendu[0];
    case typeReponseCouplePoints:
    case typeReponseQuatrePoints:
      return attendu.find(t) != std::string::npos;
    default:
      return true;
  }
}

}  // namespace

void VerifierNoms(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  const int genre = c.typesReponses[k];
  const auto refuser = [&](const std::string& ligne) { j.Refuser(resultatIncompris, {j.L + "est incorrecte.", ligne}); };
  std::string t = SansEspaces(j.Tape());

  for (const Tnotation& n : notations) {
    if (n.genre != genre) continue;
    if (t.empty() || t.front() != n.debut) return refuser(n.sansDebut);
    if (t.size() < 2 || t.back() != n.fin) return refuser(n.sansFin);
  }
  OterCaracteres(t, JeuCaracteres(genre == typeReponsePointsDistincts ? "()[],;" : "()[]"));
  const std::string& connus = c.pointsConnus.str();
  for (char ch : t)
    if (!Contient(connus, ch)) return refuser("Vous devez utiliser les noms de points connus.");
  for (const Tcompte& n : comptes) {
    if (n.genre != genre) continue;
    const bool nombreFaux = n.nombre != 0 && int(t.size()) != n.nombre;
    if (nombreFaux || (n.distincts && !SansDoublon(t))) return refuser(n.message);
  }
  resultat = NomJuste(genre, t, c.textesAttendus[k].str()) ? resultatJuste : resultatFaux;
}
