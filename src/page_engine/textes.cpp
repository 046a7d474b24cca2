// Textes : jeux de caractères, capitales, espaces, remplacements.
#include "page_engine/textes.h"

TjeuCaracteres JeuCaracteres(const std::string& caracteres) {
  TjeuCaracteres jeu;
  for (char c : caracteres) jeu.Ajouter(static_cast<unsigned char>(c));
  return jeu;
}

std::string Majuscules(const std::string& texte) {
  std::string r = texte;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

std::string SansEspaces(const std::string& texte) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (c != ' ') r += c;
  return r;
}

void ElaguerChaine(std::string& texte) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) {
    texte.clear();
    return;
  }
  const auto fin = texte.find_last_not_of(' ');
  texte = texte.substr(debut, fin - debut + 1);
}

void ElaguerExpression(std::string& texte) { ElaguerChaine(texte); }

void Remplacer(std::string& texte, const std::string& motif, const std::string& remplacement) {
  const std::string m = motif.substr(0, 10);
  if (m.empty() || texte.find(m) == std::string::npos) return;  // rien à remplacer
  if (remplacement.find(m) != std::string::npos) {
    // La reprise au début ne finirait jamais : un seul passage.
    std::string r;
    std::size_t depuis = 0;
    for (auto p = texte.find(m); p != std::string::npos; p = texte.find(m, depuis)) {
      r.append(texte, depuis, p - depuis);
      r += remplacement;
      depuis = p + m.size();
    }
    r.append(texte, depuis, std::string::npos);
    texte = r;
    return;
  }
  // La première occurrence finit le plus tôt possible : on lit le texte de
  // gauche à droite, et quand le lu se termine par le motif, celui-ci cède la
  // place au remplacement, qui est relu avant le reste (ce qui précède ne
  // contient pas le motif). C'est la reprise au début, sans relire le début.
  // La règle peut ne jamais finir ("a-aa", motif "a-a", remplacement "-aa-")
  // ou doubler le texte à chaque tour ("aaab", "ab" -> "bba") : on s'arrête
  // après autant de remplacements que le texte avait de caractères, plus un.
  // Cela suffit quand le remplacement raccourcit le texte, ou quand il ne refait
  // pas le motif (un par occurrence du texte de départ).
  std::size_t reste = texte.size() + 1;
  std::string lu;
  std::string aLire(texte.rbegin(), texte.rend());  // à l'envers : le prochain caractère est à la fin
  while (!aLire.empty()) {
    lu.push_back(aLire.back());
    aLire.pop_back();
    if (lu.size() < m.size() || lu.compare(lu.size() - m.size(), m.size(), m) != 0) continue;
    if (reste-- == 0) {
      lu.append(aLire.rbegin(), aLire.rend());
      break;
    }
    lu.resize(lu.size() - m.size());
    aLire.append(remplacement.rbegin(), remplacement.rend());
  }
  texte = lu;
}

void OterCaracteres(std::string& texte, const TjeuCaracteres& jeu) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (!jeu.Contient(static_cast<unsigned char>(c))) r += c;
  texte = r;
}

void OterCaracteresCourt(std::string& texte, const TjeuCaracteres& jeu) {
  OterCaracteres(texte, jeu);
  texte = Court(texte);
}

void NormaliserDecimal(std::string& texte) {
  std::string s = SansEspaces(texte);
  for (char& c : s)
    if (c == '.') c = ',';
  if (!s.empty() && s[0] == ',') s = "0" + s;
  if (s.find(',') != std::string::npos)
    while (!s.empty() && s.back() == '0') s.pop_back();
  const auto virgule = s.find(',');
  if (virgule != std::string::npos && virgule == s.size() - 1) s.erase(virgule, 1);
  while (s.size() > 1 && s[0] == '0' && s[1] != ',') s.erase(0, 1);
  texte = s;
}
