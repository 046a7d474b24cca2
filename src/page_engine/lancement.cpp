// Appels au système, par les services de la plateforme : lancer un programme
// par son chemin, sans interpréteur de commandes, bip et pointeur.
#include "page_engine/lancement.h"

#include <vector>

#include "platform/services.h"

void EmettreBip() { Services().Bip(); }

bool PositionCurseur(Tpoint& point) {
  point = Services().PositionPointeur();
  return true;
}

namespace {

// Chemin débarrassé des "\" de l'écriture d'origine, des "//" et des "." ;
// "" s'il remonte par "..".
std::string CheminSur(const std::string& nom) {
  std::string s = nom;
  for (char& c : s)
    if (c == '\\') c = '/';
  std::vector<std::string> parties;
  std::size_t debut = 0;
  while (debut <= s.size()) {
    auto fin = s.find('/', debut);
    if (fin == std::string::npos) fin = s.size();
    const std::string partie = s.substr(debut, fin - debut);
    if (partie == "..") return {};
    if (!partie.empty() && partie != ".") parties.push_back(partie);
    debut = fin + 1;
  }
  std::string r = (!s.empty() && s[0] == '/') ? "/" : "";
  for (std::size_t i = 0; i < parties.size(); ++i) r += (i ? "/" : "") + parties[i];
  return r;
}

std::string DossierDe(const std::string& chemin) {
  const auto p = chemin.find_last_of('/');
  if (p == std::string::npos) return {};
  return p == 0 ? "/" : chemin.substr(0, p);
}

}  // namespace

bool OuvrirFichier(const std::string& nom) {
  if (nom.empty()) return false;
  const std::string calculatrice = CheminCalculatrice();
  if (!calculatrice.empty() && nom == calculatrice) return Services().LancerProgramme(calculatrice, {});
  // Un programme du dossier du programme seulement, lancé par son nom relatif :
  // la couche graphique le cherche sous le dossier natif entier.
  std::string chemin = CheminSur(nom);
  if (chemin.empty() || chemin == "/") return false;
  if (chemin[0] == '/') {
    const std::string dossier = CheminSur(DossierDe(CheminSur(Services().CheminProgramme())));
    const std::string prefixe = dossier == "/" ? "/" : dossier + "/";
    if (dossier.empty() || chemin.size() <= prefixe.size() || chemin.compare(0, prefixe.size(), prefixe) != 0)
      return false;
    chemin.erase(0, prefixe.size());
  }
  return Services().LancerProgramme(chemin, {});
}

std::string CheminCalculatrice() { return Services().TrouverCalculatrice(); }

std::string RepertoireSysteme() {
  const std::string c = CheminCalculatrice();
  return c.empty() ? std::string() : DossierDe(c);
}

bool LancerCalculatrice() {
  const std::string c = CheminCalculatrice();
  return !c.empty() && Services().LancerProgramme(c, {});
}
