// Chargement, analyse et évaluation des expressions.
#include "exercise_engine/expression.h"

#include <cmath>
#include <limits>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/lecture_reponses.h"
#include "page_engine/nombres.h"
#include "page_engine/textes.h"

// Turns a typed expression into a tree of nodes, judges its form and computes its value.
// AnalyserExpression prepares the text, then Analyseur cuts it recursively at its weakest
// operator; nodes are numbered from 1, the root is node 1 and 0 means no node. On the way back up,
// each node derives its properties from its operands, while findings on the whole, such as
// simplifiable or developpee, are set on the expression. The first error stops the analysis. A
// constant expression is evaluated at once; for the others the caller sets valeurs, then calls
// EvaluerExpression.
Tbranche& Tbranches::operator[](int i) {
  if (i < 1 || i > Nombre()) {
    // The spare node is blanked at each bad index, so nothing written to it by mistake can be read
    // back later. The next bad index overwrites it, so the reference must not be kept.
    rebut_ = Tbranche{};
    return rebut_;
  }
  return v_[std::size_t(i - 1)];
}

const Tbranche& Tbranches::operator[](int i) const {
  if (i < 1 || i > Nombre()) {
    rebut_ = Tbranche{};
    return rebut_;
  }
  return v_[std::size_t(i - 1)];
}

// Returns the number of the new node, which is also the new node count since numbering starts at
// 1.
int Tbranches::Ajouter() {
  v_.emplace_back();
  return Nombre();
}

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Degrés et nombres de facteurs bornés : des puissances empilées ne débordent pas.
int Borne(int64_t n) {
  // Only the top is bounded, as degrees and factor counts are not negative. Ten nested powers of 9
  // on x would give 3486784401, which is held at 2147483647; the callers compute in 64 bits so
  // that the product itself does not overflow first.
  constexpr int64_t haut = std::numeric_limits<int>::max();
  return static_cast<int>(n > haut ? haut : n);
}

// Un nombre écrit dans l'expression : un décimal des lecteurs de réponses
// (15 chiffres au plus de part et d'autre du séparateur). entier : sans
// partie décimale, ou une partie décimale faite de zéros.
bool LireNombreExpression(const std::string& texte, double& valeur, bool& entier) {
  int statut = lectureErreur;
  LireDecimal(texte, valeur, statut);
  if (EstErreurLecture(statut)) return false;
  std::size_t separateur = texte.find(',');
  if (separateur == std::string::npos) separateur = texte.find('.');
  // Decided on the characters, not on the value: 3.00 is an integer, 3.05 is not.
  entier = separateur == std::string::npos || texte.find_first_not_of('0', separateur + 1) == std::string::npos;
  return true;
}

// Puts all properties back to their defaults but keeps the text, moved aside during the reset.
void InitialiserBranche(Tbranche& branche) {
  std::string texte = std::move(branche.texte);
  branche = Tbranche{};
  branche.texte = std::move(texte);
}

// Une parenthèse fermante avant son ouvrante, ou un compte final non nul.
bool ControlerParentheses(const std::string& texte) {
  int profondeur = 0;
  for (char c : texte) {
    if (c == '(') ++profondeur;
    // Stopping as soon as the depth is negative rejects ")(", whose final count would be zero.
    if (c == ')' && --profondeur < 0) return false;
  }
  return profondeur == 0;
}

// The order matters: "pi" goes before "p", otherwise 2pi would become 2^i. Since each remaining p
// stands for a power, x p 2 and x^2 are the same, and p cannot serve as a variable. The words must
// also be replaced before InsererProduits, which would split rac into r*a*c.
void RemplacerSymboles(std::string& texte) {
  Remplacer(texte, "pi", std::string(1, symbolePi));
  Remplacer(texte, "²", "^2");
  Remplacer(texte, "p", "^");
  Remplacer(texte, "rac", std::string(1, symboleRacine));
  Remplacer(texte, "cos", std::string(1, symboleCosinus));
}

// Le "*" implicite de 2x, x2, ab, )(, 2rac(3).
void InsererProduits(std::string& texte) {
  auto avant = [](char c) { return c == ')' || c == '.' || EstChiffre(c) || EstLettre(c) || c == symbolePi; };
  auto apres = [](char c) {
    return c == '(' || c == '.' || EstChiffre(c) || EstLettre(c) || c == symbolePi || c == symboleRacine ||
           c == symboleCosinus;
  };
  auto nombre = [](char c) { return EstChiffre(c) || c == '.'; };
  std::string r;
  r.reserve(texte.size() * 2);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (i > 0) {
      const char a = texte[i - 1], s = texte[i];
      // Two neighbours that both belong to a number are left joined, so 12.5x becomes 12.5*x and
      // not 1*2*.*5*x.
      if (avant(a) && apres(s) && !(nombre(a) && nombre(s))) r += '*';
    }
    r += texte[i];
  }
  texte = std::move(r);
}

// De droite à gauche, hors parenthèses, le premier des deux opérateurs ;
// un opérateur en dernière position est sauté. npos si aucun.
std::size_t ChercherOperateur(const std::string& texte, char op1, char op2) {
  // Taking the rightmost operator makes operations group from the left: 8-3-2 is cut at the second
  // minus, giving (8-3)-2 = 3. In the same way 2^3^2 is (2^3)^2 = 64.
  int profondeur = 0;
  for (std::size_t i = texte.size(); i-- > 0;) {
    const char c = texte[i];
    if (c == ')') ++profondeur;
    if (c == '(') --profondeur;
    if (profondeur == 0 && (c == op1 || c == op2) && i + 1 != texte.size()) return i;
  }
  return std::string::npos;
}

// Le genre du nœud et la position de son opérateur ; 0 et erreurSyntaxe si
// le texte n'est d'aucun genre.
int TypeNoeud(const std::string& texte, std::size_t& position, int& erreur) {
  // The weakest operators are looked for first, since the root of the tree is the last operation
  // carried out: 2*x+1 is cut at the plus. A sign in the middle is always taken as a sum or
  // difference, so x*-3 is cut into "x*" and "3" and fails; it has to be written x*(-3).
  position = ChercherOperateur(texte, '+', '-');
  if (position != std::string::npos) {
    // A sign at the very start has no left operand. As the cut comes before powers are considered,
    // -x^2 is the opposite of x^2.
    if (position == 0) return texte[0] == '+' ? brancheSigne : brancheOppose;
    return texte[position] == '+' ? brancheSomme : brancheDifference;
  }
  position = ChercherOperateur(texte, '*', '/');
  if (position != std::string::npos) return texte[position] == '*' ? brancheProduit : brancheQuotient;
  if (texte[0] != '+' && texte[0] != '-') {
    position = ChercherOperateur(texte, '^', '^');
    if (position != std::string::npos) return branchePuissance;
  }
  position = 0;
  const char c = texte[0];
  if (c == '(') return brancheParentheses;
  // A lone "+" or "-" gets this far because ChercherOperateur skips the last position;
  // LireOperandes then rejects it.
  if (c == '+') return brancheSigne;
  if (c == '-') return brancheOppose;
  if (EstChiffre(c) || c == symbolePi) return brancheNombre;
  if (EstLettre(c)) return brancheVariable;
  if (c == symboleRacine && texte.size() > 1 && texte[1] == '(') return brancheRacine;
  if (c == symboleCosinus) return brancheCosinus;
  erreur = erreurSyntaxe;
  return 0;
}

// Builds the tree by recursive descent: a node is created before its operands, the left one before
// the right. For 2*x+1 the numbers are 1 for the sum, 2 for the product, 3 for "2", 4 for "x" and
// 5 for "1".
class Analyseur {
 public:
  explicit Analyseur(Texpression& e) : e_(e) {}

  // Analyse le texte en un nouveau nœud ; rend son numéro (0 pour un texte vide).
  int AnalyserBranche(const std::string& texte) {
    // An empty text comes from a missing operand, as in "*x" or "()".
    if (texte.empty()) {
      e_.erreur = erreurSyntaxe;
      return 0;
    }
    const int n = e_.branches.Ajouter();
    e_.nbBranches = n;
    e_.branches[n].texte = texte;
    InitialiserBranche(e_.branches[n]);
    std::size_t position = 0;
    const int genre = TypeNoeud(texte, position, e_.erreur);
    e_.branches[n].genre = genre;
    // The node number is returned even after an error, so callers must test erreur and not the
    // number.
    if (e_.erreur != erreurAucune) return n;
    if (!LireOperandes(n, genre, texte, position)) return n;
    // References are taken only now, because analysing the operands adds nodes and may move those
    // already stored. For leaves and one-operand nodes, the absent operand has number 0 and refers
    // to the spare node, which their methods do not use.
    Tbranche& b = B(n);
    const Tbranche& A = B(b.fils1);
    const Tbranche& Bb = B(b.fils2);
    switch (genre) {
      case brancheSomme:
      case brancheDifference:
      case brancheProduit:
        SommeOuProduit(b, A, Bb);
        break;
      case brancheQuotient:
        Quotient(b, A, Bb);
        break;
      case branchePuissance:
        Puissance(b, A, Bb);
        break;
      case brancheOppose:
      case brancheSigne:
        Signe(b, A);
        break;
      case brancheRacine:
        Racine(b, A);
        break;
      case brancheParentheses:
        Parentheses(b, A);
        break;
      case brancheNombre:
        Nombre(b);
        break;
      case brancheVariable:
        Variable(b);
        break;
      default:
        // Le cosinus est reconnu mais ne se calcule pas : le dire plutôt
        // que compter 0 en silence.
        e_.erreur = erreurSyntaxe;
        break;
    }
    return n;
  }

 private:
  Texpression& e_;

  Tbranche& B(int n) { return e_.branches[n]; }
  // The flag is only ever raised during an analysis: one simplifiable place anywhere marks the
  // whole expression.
  void Simplifiable() { e_.simplifiable = true; }

  // Analyse les opérandes du nœud, gauche puis droite ; faux à la première erreur.
  bool LireOperandes(int n, int genre, const std::string& texte, std::size_t position) {
    std::string texteA, texteB;
    bool deux = false;
    switch (genre) {
      case brancheSomme:
      case brancheDifference:
      case brancheProduit:
      case brancheQuotient:
      case branchePuissance:
        texteA = texte.substr(0, position);
        texteB = texte.substr(position + 1);
        deux = true;
        break;
      case brancheOppose:
      case brancheSigne:
        if (texte.size() == 1) {
          e_.erreur = erreurSyntaxe;
          return false;
        }
        texteA = texte.substr(1);
        break;
      case brancheRacine:
        // Entre la "(" qui suit le signe et le dernier caractère.
        if (texte.size() > 3) texteA = texte.substr(2, texte.size() - 3);
        break;
      case brancheParentheses:
        if (texte.size() < 2 || texte.back() != ')') {
          e_.erreur = erreurSyntaxe;
          return false;
        }
        texteA = texte.substr(1, texte.size() - 2);
        break;
      default:  // feuilles
        return true;
    }
    // The number is kept in a local before B(n) is called, so that the node is looked up after the
    // recursion has finished adding others.
    const int a = AnalyserBranche(texteA);
    B(n).fils1 = a;
    if (e_.erreur != erreurAucune) return false;
    if (deux) {
      const int b = AnalyserBranche(texteB);
      B(n).fils2 = b;
    }
    return e_.erreur == erreurAucune;
  }

  // Handles the three genres together; the order of the steps counts, as later ones read or
  // correct what earlier ones set on b.
  void SommeOuProduit(Tbranche& b, const Tbranche& A, const Tbranche& Bb) {
    const bool produit = b.genre == brancheProduit;
    const bool somme = !produit;
    // 1/2*x is cut at the "*" with a quotient on its left and is refused, whereas (1/2)*x passes
    // because the left genre is then a parenthesis.
    if (produit && A.genre == brancheQuotient) {
      e_.erreur = erreurQuotientProduit;
      return;
    }
    b.constante = A.constante && Bb.constante;
    if (b.genre == brancheDifference && Bb.negatif) Simplifiable();
    b.polynome = A.polynome && Bb.polynome;
    if (somme && !b.constante) {
      ++e_.nbTermes;
      if (b.polynome && (!A.monome || !Bb.monome || A.degres[1] == Bb.degres[1]) &&
          b.texte.find(symboleRacine) == std::string::npos)
        e_.termesSemblables = true;
      b.monome = false;
      b.coefficient = false;
      b.negatif = false;
      b.nbFacteurs = 1;
      // A sum counts as a single factor and has the larger of the two degrees: x^2+x has degree 2
      // in x.
      for (int k = 1; k <= e_.nbVariables; ++k) b.degres[k] = MaxEntier(A.degres[k], Bb.degres[k]);
    }
    b.coefficient = b.constante || (produit && (A.coefficient || Bb.coefficient));
    if (b.coefficient) {
      b.negatif = A.negatif || Bb.negatif;
      b.avecNombre = A.avecNombre || Bb.avecNombre;
      b.avecRacine = A.avecRacine || Bb.avecRacine;
      if (A.negatif && Bb.negatif) Simplifiable();
    }
    if (somme && b.constante) {
      // Spots two root-free terms that could be added together. In 1+rac(2)+3, the left part
      // 1+rac(2) already holds one, and 3 brings another.
      if ((!A.avecRacine && Bb.sommeRationnelle) || (!Bb.avecRacine && A.sommeRationnelle) ||
          (A.sommeRationnelle && Bb.sommeRationnelle))
        Simplifiable();
      b.sommeRationnelle = A.sommeRationnelle || Bb.sommeRationnelle || !A.avecRacine || !Bb.avecRacine;
    }
    if (produit && !b.constante) {
      b.monome = b.polynome && A.monome && Bb.monome;
      // Catches a number on both sides, as in 2*x*3, where 2*x already carries a numeric
      // coefficient.
      if (b.monome && A.coefficient && Bb.coefficient) {
        if (A.avecNombre && Bb.avecNombre) Simplifiable();
        if (A.avecRacine && Bb.avecRacine && RacinesCombinables(A.texte, Bb.texte)) Simplifiable();
      }
      // Corrects the value set above for every product: 2*(x+1) has a numeric factor but is not a
      // monomial, so it ends up without a coefficient.
      b.coefficient = b.monome && (A.coefficient || Bb.coefficient);
      if (!b.monome) e_.developpee = false;
      // Factors and degrees add up: (x+1)*(x+2) has 2 factors and degree 1 + 1 = 2 in x, and is
      // marked as not expanded since it is not a monomial.
      b.nbFacteurs = Borne(int64_t(A.nbFacteurs) + Bb.nbFacteurs);
      for (int k = 1; k <= e_.nbVariables; ++k) b.degres[k] = Borne(int64_t(A.degres[k]) + Bb.degres[k]);
    }
    if (produit && ((A.entier && A.valeurEntiere == 1) || (Bb.entier && Bb.valeurEntiere == 1))) Simplifiable();
    if (produit && b.constante) {
      b.sommeNombres = false;
      // 2*3 can be reduced, but 2*rac(3) cannot on this ground, because a root is not counted as a
      // number.
      if ((A.avecNombre && Bb.avecNombre) || (A.avecRacine && Bb.avecRacine)) Simplifiable();
    }
    if (somme && b.constante) {
      b.sommeNombres = A.sommeNombres || Bb.sommeNombres;
      if (A.sommeNombres && Bb.sommeNombres) Simplifiable();
      if (A.avecRacine && Bb.avecRacine && RacinesCombinables(A.texte, Bb.texte)) Simplifiable();
    }
  }

  // A minus in front of a monomial acts as a negative coefficient, even with no number written as
  // in -x. In front of a sum, as in -(x+1), the expression is no longer expanded.
  void Signe(Tbranche& b, const Tbranche& A) {
    const bool oppose = b.genre == brancheOppose;
    b.constante = A.constante;
    b.polynome = A.polynome;
    b.monome = A.monome;
    if (oppose && A.negatif) Simplifiable();
    if (oppose && b.monome) {
      b.coefficient = true;
      b.negatif = true;
    }
    if (b.coefficient) {
      b.avecRacine = A.avecRacine;
      b.avecNombre = A.avecNombre;
    }
    if (!b.monome) e_.developpee = false;
    b.nbFacteurs = A.nbFacteurs;
    b.degres = A.degres;
  }

  void Quotient(Tbranche& b, const Tbranche& A, const Tbranche& Bb) {
    // 8/4/2 is cut at the last "/" and refused for its ambiguous left part; (8/4)/2 is accepted.
    if (A.genre == brancheQuotient) {
      e_.erreur = erreurQuotientQuotient;
      return;
    }
    b.constante = A.constante && Bb.constante;
    if (b.constante && A.entier && Bb.entier && FractionReductible(A.valeurEntiere, Bb.valeurEntiere))
      Simplifiable();
    // Only a constant denominator keeps a polynomial: x/2 is one, 2/x is not.
    b.polynome = A.polynome && Bb.polynome && Bb.constante;
    b.monome = b.polynome && A.monome;
    if (b.monome) {
      b.coefficient = true;
      if (Bb.negatif) Simplifiable();
      b.negatif = A.negatif || Bb.negatif;
    } else {
      e_.developpee = false;
    }
    if (b.polynome) {
      b.degres = A.degres;
      b.nbFacteurs = A.nbFacteurs;
    }
  }

  void Puissance(Tbranche& b, const Tbranche& A, const Tbranche& Bb) {
    // The exponent must be a whole number from 2 to 9, so x^1 and x^10 are errors. x^(2) passes
    // because Parentheses carries the integer value over.
    if (!Bb.entier || Bb.valeurEntiere < 2 || Bb.valeurEntiere > 9) {
      e_.erreur = erreurPuissance;
      return;
    }
    const int exposant = static_cast<int>(Bb.valeurEntiere);
    b.constante = A.constante && Bb.constante;
    b.polynome = A.polynome && Bb.polynome && Bb.constante;
    b.monome = b.polynome && A.monome;
    if (!b.monome) e_.developpee = false;
    if (b.monome && A.coefficient) Simplifiable();
    if (b.polynome) {
      // A power multiplies the degrees and the number of factors: (x^2)^3 has degree 6 and 6
      // factors.
      for (int k = 1; k <= e_.nbVariables; ++k) b.degres[k] = Borne(int64_t(A.degres[k]) * exposant);
      b.nbFacteurs = Borne(int64_t(A.nbFacteurs) * exposant);
    }
    if (A.avecRacine) Simplifiable();
  }

  void Racine(Tbranche& b, const Tbranche& A) {
    if (!A.constante) {
      e_.erreur = erreurRacine;
      return;
    }
    b.polynome = b.monome = b.coefficient = b.avecRacine = true;
    b.avecNombre = b.sommeNombres = false;
    b.degres.Remplir(0);
    // A radicand with pi cannot be read as a written number, so the checks below are skipped.
    if (b.texte.find(symbolePi) != std::string::npos) return;
    double valeur = 0, denominateur = 1, numerateur = 0;
    int statut = lectureErreur;
    LireNombre(A.texte, valeur, statut, denominateur, numerateur);
    // A radicand that does not read as one number, such as 2+3, counts as simplifiable, as do
    // negative and decimal ones. The numerator and denominator are looked at only when the status
    // says fraction.
    if (EstErreurLecture(statut) || valeur < 0 || statut == lectureDecimal || statut == lectureFractionDecimaux ||
        (statut == lectureFraction &&
         FractionReductible(static_cast<int64_t>(numerateur), static_cast<int64_t>(denominateur))) ||
        (statut == lectureEntier && !EstEntierNonCarre(valeur)) ||
        (statut == lectureFraction && (!EstEntierNonCarre(numerateur) || !EstEntierNonCarre(denominateur))))
      Simplifiable();
  }

  // Passes the properties of the content through, so (2) is treated like 2; only the genre
  // differs, and the tests on quotients depend on it.
  void Parentheses(Tbranche& b, const Tbranche& A) {
    b.constante = A.constante;
    b.entier = A.entier;
    b.valeur = A.valeur;
    b.valeurEntiere = A.valeurEntiere;
    b.polynome = A.polynome;
    b.monome = A.monome;
    b.coefficient = A.coefficient;
    b.negatif = A.negatif;
    b.sommeRationnelle = A.sommeRationnelle;
    b.sommeNombres = A.sommeNombres;
    b.nbFacteurs = A.nbFacteurs;
    b.degres = A.degres;
    if (b.coefficient) {
      b.avecRacine = A.avecRacine;
      b.avecNombre = A.avecNombre;
    }
  }

  void Nombre(Tbranche& b) {
    // Pi has a value but is not marked as a written number, so 2*pi is not seen as two numbers to
    // multiply.
    if (b.texte[0] == symbolePi) {
      if (b.texte.size() != 1) {
        e_.erreur = erreurSyntaxe;
        return;
      }
      b.valeur = 3.141592653589793;
    } else {
      if (!LireNombreExpression(b.texte, b.valeur, b.entier)) {
        e_.erreur = erreurSyntaxe;
        return;
      }
      b.coefficient = b.avecNombre = b.sommeNombres = true;
    }
    // AnalyserExpression had turned commas into dots; the leaf gets its comma back for the text
    // kept in the node.
    for (char& c : b.texte)
      if (c == '.') c = ',';
    b.degres.Remplir(0);
    if (b.entier) b.valeurEntiere = static_cast<int64_t>(std::nearbyint(b.valeur));
    // A zero is superfluous inside a longer expression, as in x+0, but is a proper answer when it
    // is the whole text.
    if (b.valeur == 0 && e_.texte != "0") Simplifiable();
  }

  void Variable(Tbranche& b) {
    // InsererProduits has already separated neighbouring letters, so a longer text here is a
    // malformed one such as "x+".
    if (b.texte.size() > 1) {
      e_.erreur = erreurSyntaxe;
      return;
    }
    const std::string& lettres = e_.variables;
    const auto j = lettres.find(b.texte[0]);
    if (j == std::string::npos) {
      e_.erreur = erreurVariable;
      return;
    }
    // The position in the list of variables, counted from 1, also selects the entry in degres and
    // valeurs: with "xy", y is 2.
    b.indiceVariable = static_cast<int>(j) + 1;
    b.degres[b.indiceVariable] = 1;
    b.constante = false;
    b.nbFacteurs = 1;
  }
};

void AnalyserTexte(Texpression& e) {
  if (e.texte.empty()) {
    e.erreur = erreurTexteVide;
    return;
  }
  if (!ControlerParentheses(e.texte)) {
    e.erreur = erreurParenthesage;
    return;
  }
  RemplacerSymboles(e.texte);
  InsererProduits(e.texte);
  // Looking for the dot is enough for decimals, because commas have already been replaced.
  e.decimalOuFraction = e.texte.find_first_of("./") != std::string::npos;
  Analyseur(e).AnalyserBranche(e.texte);
  if (e.erreur != erreurAucune) return;
  e.polynome = e.branches[1].polynome;
  e.constante = e.branches[1].constante;
  e.nbFacteurs = e.branches[1].nbFacteurs;
  // This may fail without any analysis error: 1/0 leaves erreur at erreurAucune but sets echec.
  if (e.constante) EvaluerExpression(e);
}

// Vrai si le nœud a pu être évalué ; sa valeur reste l'ancienne sinon.
bool EvaluerBranche(Texpression& e, int n) {
  Tbranche& b = e.branches[n];
  auto fils = [&](int f) { return EvaluerBranche(e, f); };
  // Numbers and pi keep the value stored by the analysis, which is why they need no case of their
  // own.
  double v = b.valeur;
  switch (b.genre) {
    case brancheSomme:
    case brancheDifference:
    case brancheProduit:
    case brancheQuotient:
    case branchePuissance: {
      if (!fils(b.fils1) || !fils(b.fils2)) return false;
      const double a = e.branches[b.fils1].valeur, d = e.branches[b.fils2].valeur;
      if (b.genre == brancheSomme) v = a + d;
      if (b.genre == brancheDifference) v = a - d;
      if (b.genre == brancheProduit) v = a * d;
      if (b.genre == brancheQuotient) {
        // A divisor this close to zero counts as zero and makes the evaluation fail.
        if (std::fabs(d) < 1e-20) return false;
        v = a / d;
      }
      if (b.genre == branchePuissance) {
        v = a;
        // Starts from a itself, so the loop multiplies one time fewer than the exponent: 2^3 goes
        // 2, 4, 8.
        for (int i = 2; i <= ArrondiEntier(d); ++i) v *= a;
      }
      break;
    }
    case brancheRacine: {
      if (!fils(b.fils1)) return false;
      const double a = e.branches[b.fils1].valeur;
      // A tiny negative value left by rounding is accepted and its root taken as 0.
      if (a < -1e-10) return false;
      v = a > 0 ? std::sqrt(a) : 0;
      break;
    }
    case brancheOppose:
    case brancheSigne:
    case brancheParentheses:
      if (!fils(b.fils1)) return false;
      v = b.genre == brancheOppose ? -e.branches[b.fils1].valeur : e.branches[b.fils1].valeur;
      break;
    case brancheVariable:
      v = e.valeurs[b.indiceVariable];
      break;
    default:  // nombre, pi
      break;
  }
  // Overflow fails here, before the node is written, so a parent never works from an infinite
  // value.
  if (!std::isfinite(v)) return false;
  b.valeur = v;
  return true;
}

}  // namespace

// The reset also clears valeurs, so variable values must be set after this call. The two texts
// must not be strings belonging to the same expression, as the reset would empty them before they
// are read.
void AnalyserExpression(Texpression& expression, const std::string& texte, const std::string& variables) {
  expression = Texpression{};
  expression.texte = texte;
  ElaguerExpression(expression);
  expression.texte = SansEspaces(expression.texte);
  for (char& c : expression.texte)
    if (c == ',') c = '.';
  std::string lettres;
  // Separators are ignored and letters beyond the third are dropped: "x, y" gives "xy".
  for (char c : variables)
    if (EstLettre(c) && lettres.size() < 3) lettres += c;
  expression.nbVariables = static_cast<int>(lettres.size());
  expression.variables = lettres;
  AnalyserTexte(expression);
}

void EvaluerExpression(Texpression& expression) {
  // The root is evaluated only when the analysis succeeded and produced a node. On failure the
  // result is 0, so echec must be read to tell it from a true zero.
  expression.echec =
      expression.erreur != erreurAucune || expression.nbBranches < 1 || !EvaluerBranche(expression, 1);
  expression.resultat = expression.echec ? 0 : expression.branches[1].valeur;
}
