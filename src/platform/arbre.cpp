// L'arbre : des nœuds identifiés par leur indice absolu, sur un QTreeWidget
// qui sélectionne et se déploie à la manière de la bibliothèque graphique
// d'origine.
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/controles.h"
#include "platform/widgets.h"

// ---------------------------------------------------------------- Tarbre

// Sans sélection de ligne entière, seule la cellule du texte se colore (pas
// la marge de gauche ni les boutons de déploiement).
class TstyleArbre : public QProxyStyle {
 public:
  bool ligneEntiere = false;
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == QStyle::SH_ItemView_ShowDecorationSelected) return ligneEntiere ? 1 : 0;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

namespace {

int LargeurLibelle(const QFont& police, const QString& texte, const QWidget* w) {
  const int marge = w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  return QFontMetrics(police).horizontalAdvance(texte) + 2 * marge;
}

// Suivi du survol : le nœud sous la souris est souligné et bleu. Sans
// sélection de ligne entière, la cellule s'arrête au bout du texte.
class TdelegueArbre : public QStyledItemDelegate {
 public:
  explicit TdelegueArbre(TwidgetArbre* a) : QStyledItemDelegate(a), arbre_(a) {}
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if (o->state & QStyle::State_MouseOver) {
      o->font.setUnderline(true);
      o->palette.setColor(QPalette::Text, QColor(0, 0, 255));
    }
  }
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    if (arbre_->LigneEntiere()) return QStyledItemDelegate::paint(p, o, i);
    QStyleOptionViewItem opt(o);
    opt.rect.setWidth(std::min(opt.rect.width(), LargeurLibelle(opt.font, i.data().toString(), arbre_)));
    QStyledItemDelegate::paint(p, opt, i);
  }

 private:
  TwidgetArbre* arbre_;
};

TnoeudArbre* NoeudDe(QTreeWidgetItem* it) {
  return it ? reinterpret_cast<TnoeudArbre*>(it->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* ElementDe(TnoeudArbre* n) { return n ? static_cast<QTreeWidgetItem*>(n->element) : nullptr; }

}  // namespace

TwidgetArbre::TwidgetArbre(Tarbre* a) : Tmixte<QTreeWidget>(a) {
  setHeaderHidden(true);
  // En-tête caché, colonne au moins aussi large que la vue : la largeur minimale
  // que l'en-tête tirerait des mesures de sa police ne sert pas ; la fixer
  // épargne le chargement des polices à la construction.
  header()->setMinimumSectionSize(1);
  setColumnCount(1);
  // Lecture seule.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIndentation(19);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new TdelegueArbre(this));
  style_ = new TstyleArbre;
  style_->setParent(this);
  setStyle(style_);
  viewport()->setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  viewport()->setAttribute(Qt::WA_Hover);
  // La sélection reste visible quand l'arbre perd le focus.
  QPalette pal = palette();
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
  pal.setColor(QPalette::Base, QColor(255, 255, 255));
  setPalette(pal);
  // Un texte long n'est pas abrégé : l'arbre défile horizontalement.
  setTextElideMode(Qt::ElideNone);
  header()->setStretchLastSection(false);
  connect(this, &QTreeView::expanded, this, [this] { PlanifierLargeur(); });
  connect(this, &QTreeView::collapsed, this, [this] { PlanifierLargeur(); });
}

void TwidgetArbre::PlanifierLargeur() {
  if (largeurPlanifiee_) return;
  largeurPlanifiee_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        largeurPlanifiee_ = false;
        resizeColumnToContents(0);
      },
      Qt::QueuedConnection);
}

void TwidgetArbre::showEvent(QShowEvent* e) {
  static_cast<Tarbre*>(controle)->ConstruireElements();
  Tmixte<QTreeWidget>::showEvent(e);
}

bool TwidgetArbre::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::Resize) PlanifierLargeur();
  return Tmixte<QTreeWidget>::viewportEvent(e);
}

TwidgetArbre::~TwidgetArbre() { setStyle(nullptr); }

void TwidgetArbre::DefinirLigneEntiere(bool v) {
  ligneEntiere_ = v;
  style_->ligneEntiere = v;
  setAllColumnsShowFocus(v);
  viewport()->update();
}

int TwidgetArbre::LargeurTexte(const QTreeWidgetItem* it) const {
  return it ? LargeurLibelle(font(), it->text(0), this) : 0;
}

bool TwidgetArbre::ADroiteDuTexte(const QPoint& p) const {
  QTreeWidgetItem* it = itemAt(p);
  return it && p.x() >= visualItemRect(it).left() + LargeurTexte(it);
}

void TwidgetArbre::ChoixChange(QTreeWidgetItem* nouveau, QTreeWidgetItem* ancien) {
  if (!static_cast<Tarbre*>(controle)->DeploiementAuto()) return;
  // Pendant l'appui, replier ferait glisser les lignes avant que le widget de
  // base n'ait marqué la ligne appuyée : il marquerait celle venue sous le pointeur.
  if (enAppui_) {
    if (!deploiementEnAttente_) choixAvant_ = ancien;
    choixApres_ = nouveau;
    deploiementEnAttente_ = true;
    return;
  }
  Deployer(nouveau, ancien);
}

// Le nœud choisi se déploie, la branche choisie auparavant se replie (sauf ce
// qu'elle partage avec le nouveau choix).
void TwidgetArbre::Deployer(QTreeWidgetItem* nouveau, QTreeWidgetItem* ancien) {
  std::vector<QTreeWidgetItem*> garder;
  for (QTreeWidgetItem* i = nouveau; i; i = i->parent()) garder.push_back(i);
  for (QTreeWidgetItem* i = ancien; i; i = i->parent())
    if (std::find(garder.begin(), garder.end(), i) == garder.end()) i->setExpanded(false);
  if (nouveau) nouveau->setExpanded(true);
}

std::optional<QPoint> TwidgetArbre::SuivreAppui(QPoint p) const {
  if (!appui_.isValid()) return p;
  const QRect ici = visualRect(appui_);
  if (!ici.isValid()) return std::nullopt;
  return p + (ici.topLeft() - placeAppui_.topLeft());
}

template <class F>
void TwidgetArbre::Transmettre(QMouseEvent* e, QPoint p, F base) {
  const QPoint d = p - e->position().toPoint();
  if (d.isNull()) return base(e);
  QMouseEvent porte(e->type(), QPointF(p), e->scenePosition() + d, e->globalPosition() + d, e->button(),
                    e->buttons(), e->modifiers(), e->pointingDevice());
  base(&porte);
}

void TwidgetArbre::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  QTreeWidgetItem* sous = itemAt(p);
  appui_ = sous ? QPersistentModelIndex(indexFromItem(sous)) : QPersistentModelIndex();
  placeAppui_ = sous ? visualItemRect(sous) : QRect();
  // Seul le bouton gauche sélectionne, et sans ligne entière seulement sur le texte.
  if (e->button() == Qt::LeftButton && (ligneEntiere_ || !ADroiteDuTexte(p))) {
    QTreeWidgetItem* avant = currentItem();
    enAppui_ = true;
    QTreeWidget::mousePressEvent(e);
    enAppui_ = false;
    if (deploiementEnAttente_) {
      deploiementEnAttente_ = false;
      Deployer(choixApres_, choixAvant_);
    }
    // Déploiement automatique : un clic sur le texte du nœud déjà choisi et replié le déploie.
    if (static_cast<Tarbre*>(controle)->DeploiementAuto() && sous && sous == avant && sous == currentItem() &&
        !sous->isExpanded() && p.x() >= visualItemRect(sous).left())
      sous->setExpanded(true);
  }
  // Le gestionnaire voit le point sur la ligne appuyée, même si elle a glissé.
  Bas(e, false, SuivreAppui(p).value_or(p));
}

// Un double clic qui suit un clic dont les lignes ont glissé vise la ligne appuyée.
void TwidgetArbre::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const std::optional<QPoint> suivi = SuivreAppui(p);
  const QPoint q = suivi.value_or(p);
  if (suivi && e->button() == Qt::LeftButton && (ligneEntiere_ || !ADroiteDuTexte(q)))
    Transmettre(e, q, [this](QMouseEvent* m) { QTreeWidget::mouseDoubleClickEvent(m); });
  Bas(e, true, q);
}

// Le relâchement finit le clic sur la ligne appuyée, là où elle a glissé ;
// jamais sur la ligne (ou le bouton de déploiement) venue sous le pointeur.
void TwidgetArbre::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const std::optional<QPoint> suivi = SuivreAppui(p);
  if (suivi) Transmettre(e, *suivi, [this](QMouseEvent* m) { QTreeWidget::mouseReleaseEvent(m); });
  else setState(NoState);
  Haut(e, suivi.value_or(p));
}

void TwidgetArbre::mouseMoveEvent(QMouseEvent* e) {
  // Glisser, bouton enfoncé, ne promène pas la sélection.
  if (e->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(e);
  Deplace(e);
}

int TwidgetArbre::sizeHintForColumn(int colonne) const {
  return std::max(QTreeWidget::sizeHintForColumn(colonne), viewport()->width());
}

QItemSelectionModel::SelectionFlags TwidgetArbre::selectionCommand(const QModelIndex& i, const QEvent* e) const {
  QItemSelectionModel::SelectionFlags f = QTreeWidget::selectionCommand(i, e);
  // Ctrl et clic ne désélectionnent pas : le nœud choisi reste marqué.
  if (f & QItemSelectionModel::Deselect) f = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  return f;
}

Tarbre::Tarbre(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetArbre(this);
  TcontroleInterne::Installer(this, w, w, w->viewport());
  couleur_ = clBlanc;
  QObject::connect(w, &QTreeWidget::currentItemChanged, [w](QTreeWidgetItem* nouveau, QTreeWidgetItem* ancien) {
    w->ChoixChange(nouveau, ancien);
  });
}

Tarbre::~Tarbre() {
  if (interne) static_cast<QTreeWidget*>(interne->widget)->clear();
}

void Tarbre::ConstruireElements() const {
  if (construits_ == noeuds_.size()) return;
  auto* w = static_cast<TwidgetArbre*>(interne->widget);
  // Chaque ligne est garnie, et ses enfants accrochés, avant d'entrer dans
  // l'arbre : garnies dedans, chaque donnée posée avertirait le modèle.
  QList<QTreeWidgetItem*> premiers;
  for (; construits_ < noeuds_.size(); ++construits_) {
    TnoeudArbre* n = noeuds_[construits_].get();
    auto* it = new QTreeWidgetItem(QStringList{VersUnicode(n->texte)});
    it->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(n)));
    n->element = it;
    if (n->parent) ElementDe(n->parent)->addChild(it);
    else premiers.push_back(it);
  }
  if (!premiers.empty()) {
    w->addTopLevelItems(premiers);
    w->PlanifierLargeur();
  }
}

TwidgetArbre* Tarbre::Vue() const {
  ConstruireElements();
  return static_cast<TwidgetArbre*>(interne->widget);
}

TnoeudArbre* Tarbre::AjouterNoeud(TnoeudArbre* parent, const std::string& texte) {
  auto n = std::make_unique<TnoeudArbre>();
  n->indiceAbsolu = int(noeuds_.size());
  n->niveau = parent ? parent->niveau + 1 : 0;
  n->texte = texte;
  n->parent = parent;
  if (parent) parent->enfants.push_back(n.get());
  noeuds_.push_back(std::move(n));
  // Montré, l'arbre montre aussitôt le nœud ajouté.
  if (interne->widget->isVisible()) ConstruireElements();
  return noeuds_.back().get();
}

void Tarbre::Vider() {
  static_cast<QTreeWidget*>(interne->widget)->clear();
  noeuds_.clear();
  construits_ = 0;
}

TnoeudArbre* Tarbre::Noeud(int i) const {
  return i >= 0 && i < int(noeuds_.size()) ? noeuds_[size_t(i)].get() : nullptr;
}

TnoeudArbre* Tarbre::Suivant(TnoeudArbre* n) const { return n ? Noeud(n->indiceAbsolu + 1) : nullptr; }

void Tarbre::Deployer(TnoeudArbre* n) {
  Vue();
  if (auto* it = ElementDe(n)) it->setExpanded(true);
}

void Tarbre::Replier(TnoeudArbre* n) {
  Vue();
  if (auto* it = ElementDe(n)) it->setExpanded(false);
}

bool Tarbre::EstDeploye(TnoeudArbre* n) const {
  Vue();
  auto* it = ElementDe(n);
  return it && it->isExpanded();
}

void Tarbre::ToutReplier() { Vue()->collapseAll(); }

void Tarbre::Selectionner(TnoeudArbre* n) {
  auto* w = Vue();
  auto* it = ElementDe(n);
  if (!it) return;
  for (QTreeWidgetItem* p = it->parent(); p; p = p->parent()) p->setExpanded(true);
  w->setCurrentItem(it);
  w->scrollToItem(it);
}

TnoeudArbre* Tarbre::Selection() const { return NoeudDe(Vue()->currentItem()); }

void Tarbre::RendreVisible(TnoeudArbre* n) {
  auto* w = Vue();
  auto* it = ElementDe(n);
  if (!it) return;
  for (QTreeWidgetItem* p = it->parent(); p; p = p->parent()) p->setExpanded(true);
  w->scrollToItem(it);
}

TnoeudArbre* Tarbre::NoeudEn(int x, int y) const {
  return NoeudDe(Vue()->itemAt(x, y));
}

Trect Tarbre::RectangleNoeud(TnoeudArbre* n) const {
  auto* w = Vue();
  auto* it = ElementDe(n);
  if (!it) return {};
  QRect r = w->visualItemRect(it);
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void Tarbre::DefinirSelectionLigne(bool v) { static_cast<TwidgetArbre*>(interne->widget)->DefinirLigneEntiere(v); }

void Tarbre::DefinirRetrait(int pixels) { static_cast<QTreeWidget*>(interne->widget)->setIndentation(pixels); }

int Tarbre::Retrait() const { return static_cast<QTreeWidget*>(interne->widget)->indentation(); }
